#include "windows/name_filter.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "engine/texts.h"
#include "engine/validation.h"
#include "windows/kit/translated.h"

namespace zel {

FilteredName FilterName(const QString& text) {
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

NameFilter::NameFilter(QLineEdit& box) : QValidator(&box), box_(box), before_(box.text()) {
    box.setValidator(this);
    connect(&box, &QLineEdit::textChanged, this, &NameFilter::OnTextChanged);
}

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

    const FilteredName filtered = FilterName(inserted);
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
