// What a screen reader learns of a one-line text field (QLineEdit): Qt's
// own description of the field, but for the runs of text attributes. Qt
// 6.4 reports, at every offset, a run that begins and ends there; Orca 43
// builds the line it reads from those runs, from the first start to the
// last end, and so read every field one character short: "ANN LE" for ANN
// LEE, and a field holding one letter as empty. Here the whole text is one
// run, as it is one font and colour.
//
// The field is offered as editable text for reading only: a screen reader
// cannot write into it past the filters of the name box and the address
// fields.
#pragma once

namespace zel {

// From the call on, for every QLineEdit of the program.
void ReadTextFieldsWhole();

}  // namespace zel
