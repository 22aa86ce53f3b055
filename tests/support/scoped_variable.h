// An environment variable set for one test and put back as it was when the
// test ends, unset included.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace zel::test {

class ScopedVariable {
public:
    // A null `value` unsets the variable.
    ScopedVariable(const char* name, const QString& value)
        : ScopedVariable(name, value.isNull() ? QByteArray() : QFile::encodeName(value)) {}
    // The bytes as they are, for a value that is no valid text.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), hadValue_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedVariable() {
        if (hadValue_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool hadValue_;
};

}  // namespace zel::test
