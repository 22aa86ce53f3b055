#include "windows/name_filter.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "engine/catalogue.h"
#include "engine/texts.h"
#include "engine/validation.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

constexpr char16_t kLastAscii = 0x7F;

// `text` with each character that combining marks follow made one with them
// where Unicode has a letter for the two (NFC), the rest left as it is. The
// filter refuses every mark, so what it takes holds none, and comes back
// from here unchanged.
QString WithAccentsComposed(const QString& text) {
    QString composed;
    composed.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start + 1;
        while (end < text.size() && text[end].isMark()) ++end;
        if (end - start == 1)
            composed.append(text[start]);
        else
            composed.append(
                text.sliced(start, end - start).normalized(QString::NormalizationForm_C));
        start = end;
    }
    return composed;
}

}  // namespace

std::vector<NameLetter> LettersOf(const QString& listed) {
    std::vector<NameLetter> letters;
    for (const QChar character : listed.normalized(QString::NormalizationForm_C)) {
        if (!character.isLetter()) continue;
        const QChar capital = character.toUpper();
        if (capital.unicode() <= kLastAscii) continue;
        if (QString(capital).normalized(QString::NormalizationForm_C) != QString(capital)) continue;
        const bool known = std::any_of(letters.begin(), letters.end(), [&](const NameLetter& l) {
            return l.capital == capital.unicode();
        });
        if (!known) letters.push_back({capital.unicode(), capital.toLower().unicode()});
    }
    return letters;
}

std::vector<NameLetter> LanguageLetters() {
    return LettersOf(Translated(text_group::kValidation, kLettersBeyondAToZ));
}

FilteredName FilterName(const QString& text, std::span<const NameLetter> letters) {
    FilteredName filtered;
    // English takes the text as it comes, character by character.
    for (const QChar character : letters.empty() ? text : WithAccentsComposed(text)) {
        const NameKeyVerdict verdict = FilterNameKey(character.unicode(), letters);
        if (!verdict.message.empty())
            filtered.message = Translated(text_group::kValidation, verdict.message);
        // Backspace and Enter pass the filter but are no characters of a name.
        if (verdict.code >= ' ') filtered.accepted.append(QChar(verdict.code));
    }
    return filtered;
}

NameFilter::NameFilter(QLineEdit& box) : QValidator(&box), box_(box), before_(box.text()) {
    box.setValidator(this);
    connect(&box, &QLineEdit::textChanged, this, &NameFilter::OnTextChanged);
}

FilteredName NameFilter::Filter(const QString& text) const { return FilterName(text, letters_); }

// Every change of the box's text comes here before it is shown. What the
// change inserted lies between what it kept of the text at either end.
QValidator::State NameFilter::validate(QString& text, int& /*cursor*/) const {
    // setText() clears the modified flag before the text is validated; the
    // user's changes set it.
    if (!box_.isModified()) return Acceptable;

    const qsizetype shorter = std::min(text.size(), before_.size());
    qsizetype kept = 0;
    while (kept < shorter && text[kept] == before_[kept]) ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < shorter - kept &&
           text[text.size() - 1 - keptAtEnd] == before_[before_.size() - 1 - keptAtEnd])
        ++keptAtEnd;
    const qsizetype insertedSize = text.size() - kept - keptAtEnd;
    const QString inserted = text.mid(kept, insertedSize);

    const FilteredName filtered = Filter(inserted);
    if (filtered.accepted == inserted) return Acceptable;
    // The box takes the change back, cursor and selection included, and
    // keeps its undo history; the filtered text follows.
    if (refused_.isEmpty())
        QMetaObject::invokeMethod(const_cast<NameFilter*>(this), &NameFilter::InsertFiltered,
                                  Qt::QueuedConnection);
    refused_.append(filtered);
    return Invalid;
}

void NameFilter::InsertFiltered() {
    for (const FilteredName& filtered : std::exchange(refused_, {})) {
        refusal_ = filtered.message;
        box_.insert(filtered.accepted);
        // Where that changed nothing, the message is due all the same.
        if (!refusal_.isEmpty()) emit Refused(std::exchange(refusal_, QString()));
    }
}

void NameFilter::OnTextChanged(const QString& text) {
    before_ = text;
    if (refusal_.isEmpty()) return;
    const QString message = std::exchange(refusal_, QString());
    emit Refused(message);
}

}  // namespace zel
