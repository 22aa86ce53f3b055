#include "windows/name_filter.h"

#include <QLineEdit>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

#include "engine/catalogue.h"
#include "engine/texts.h"
#include "engine/validation.h"
#include "windows/kit/program_language.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kSpace = 32;
// The blank a Japanese, Chinese or Korean input method types for Space
// between a family name and a given name: a blank of the name too.
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char16_t kSmallSharpS = 0x00DF;
constexpr char16_t kCapitalSharpS = 0x1E9E;

// The most characters (UTF-16 code units) the box takes in at once, before
// the filter has seen them: room for the longest name with several accents
// on each letter, and small enough that text of any size pasted or typed
// costs no more than this much.
constexpr int kMostUnits = kLongestName * 16;

// The design's rule, a character at a time: A to Z, a to z as capitals,
// blanks.
FilteredName FilterAToZ(const QString& text) {
    FilteredName filtered;
    for (const QChar character : text) {
        const NameKeyVerdict verdict = FilterNameKey(character.unicode());
        if (!verdict.message.empty())
            filtered.message = Translated(text_group::kValidation, verdict.message);
        // Backspace and Enter pass the filter but are no characters of a name.
        if (verdict.code >= ' ') filtered.accepted.append(QChar(verdict.code));
    }
    return filtered;
}

// A mark that belongs to the letter before it: an accent, a vowel sign.
// An enclosing mark (a circle around a letter) makes no letter.
bool IsLettersMark(char32_t code) {
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining;
}

// Whether what goes in at the end of `before` follows a letter, or a mark
// of one, so that the marks it begins with are that letter's.
bool EndsInLetter(const QString& before) {
    const QList<uint> codes = before.toUcs4();
    return !codes.isEmpty() && (QChar::isLetter(codes.back()) || IsLettersMark(codes.back()));
}

// Whether `locale` writes the sharp s at all: Swiss German writes "ss" for
// it.
bool WritesSharpS(const QLocale& locale) {
    return !(locale.language() == QLocale::German && locale.territory() == QLocale::Switzerland);
}

// The letters of every script, with their marks, as `language` writes them
// in capitals. `afterLetter`: the text goes in right after a letter.
FilteredName FilterLetters(const QString& text, const QString& language, bool afterLetter) {
    FilteredName filtered;
    QString letters;
    bool refused = false;
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (QChar::isLetter(code) || (afterLetter && IsLettersMark(code))) {
            letters.append(QString::fromUcs4(&code, 1));
            afterLetter = true;
            continue;
        }
        afterLetter = false;
        if (code == kSpace || code == kIdeographicSpace)
            letters.append(QLatin1Char(' '));
        else if (code != kBackspace && code != kEnter)
            refused = true;
    }
    const QLocale locale(language);
    if (WritesSharpS(locale))
        letters.replace(QChar(kSmallSharpS), QChar(kCapitalSharpS));
    else  // and the small one as "SS", as ICU writes it in capitals
        letters.replace(QChar(kCapitalSharpS), QLatin1String("SS"));
    filtered.accepted = locale.toUpper(letters).normalized(QString::NormalizationForm_C);
    if (refused) filtered.message = Translated(text_group::kValidation, kOnlyLettersMessage);
    return filtered;
}

// As much of `accepted` as a box that keeps `kept` has room for.
QString WithinLimit(const QString& accepted, const QString& kept) {
    return FirstLetters(accepted, kLongestName - LettersIn(kept));
}

}  // namespace

qsizetype LettersIn(const QString& text) {
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (letters.toNextBoundary() > 0) ++count;
    return count;
}

QString FirstLetters(const QString& text, qsizetype count) {
    if (count <= 0) return {};
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = letters.toNextBoundary();
        if (next < 0) break;
        end = next;
    }
    return text.left(end);
}

FilteredName FilterName(const QString& text, const QString& language, const QString& before) {
    return language.isEmpty() ? FilterAToZ(text)
                              : FilterLetters(text, language, EndsInLetter(before));
}

NameFilter::NameFilter(QLineEdit& box)
    : QValidator(&box), box_(box), language_(ProgramLanguage()), before_(box.text()) {
    box.setMaxLength(kMostUnits);
    box.setValidator(this);
    connect(&box, &QLineEdit::textChanged, this, &NameFilter::OnTextChanged);
}

FilteredName NameFilter::Filter(const QString& text) const {
    const int at = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
    return FilterName(text, language_, box_.text().left(at));
}

QString NameFilter::Fit(const QString& accepted) const {
    QString kept = box_.text();
    if (box_.hasSelectedText()) kept.remove(box_.selectionStart(), box_.selectedText().size());
    return WithinLimit(accepted, kept);
}

// Every change of the box's text comes here before it is shown. What the
// change inserted lies between what it kept of the text at either end.
QValidator::State NameFilter::validate(QString& text, int& cursor) const {
    // setText() clears the modified flag before the text is validated; the
    // user's changes set it. The program's text is only cut to length,
    // which costs no history: setText has none.
    if (!box_.isModified()) {
        if (LettersIn(text) > kLongestName) {
            text = FirstLetters(text, kLongestName);
            cursor = std::min(cursor, static_cast<int>(text.size()));
        }
        return Acceptable;
    }

    const qsizetype shorter = std::min(text.size(), before_.size());
    qsizetype kept = 0;
    while (kept < shorter && text[kept] == before_[kept]) ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < shorter - kept &&
           text[text.size() - 1 - keptAtEnd] == before_[before_.size() - 1 - keptAtEnd])
        ++keptAtEnd;
    const qsizetype insertedSize = text.size() - kept - keptAtEnd;
    const QString inserted = text.mid(kept, insertedSize);

    FilteredName filtered = FilterName(inserted, language_, text.left(kept));
    filtered.accepted = WithinLimit(filtered.accepted, text.left(kept) + text.right(keptAtEnd));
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
