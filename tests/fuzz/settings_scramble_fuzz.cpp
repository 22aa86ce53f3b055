// Feeds arbitrary texts to the settings scrambler and checks what must hold
// for any input: scrambling keeps exactly the characters whose Latin-1 code
// can move up by the shift (0..170), moved up and in reverse order, and
// unscrambling keeps those that can move down (85..255); so neither ever
// lengthens a text, and unscrambling undoes scrambling for every text whose
// codes lie in 0..170.
//
// Input layout: the first byte picks how the rest becomes a text: as Latin-1
// codes (every code 0..255), as UTF-8, or as raw UTF-16 code units (native
// byte order, lone surrogates included).
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shell/services/settings_store.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

QString TextFrom(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    switch (data[0] % 3) {
    case 0:
        return QString::fromLatin1(rest, restSize);
    case 1:
        return QString::fromUtf8(rest, restSize);
    default: {
        QString text(restSize / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            char16_t unit = 0;
            std::memcpy(&unit, rest + 2 * i, sizeof unit);
            text[i] = QChar(unit);
        }
        return text;
    }
    }
}

// The characters of `text` whose code plus `by` stays in 0..255, each moved
// by `by`, last first: the documented result, built independently.
QString Expected(const QString& text, int by) {
    QString kept;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int code = text.at(i).unicode();
        if (code <= 255 && code + by >= 0 && code + by <= 255) kept += QChar(code + by);
    }
    return kept;
}

bool CodesWithin(const QString& text, int lowest, int highest) {
    for (const QChar c : text) {
        if (c.unicode() < lowest || c.unicode() > highest) return false;
    }
    return true;
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zel;
    const QString text = TextFrom(data, size);

    const QString scrambled = ScrambleSetting(text);
    Require(scrambled.size() <= text.size());
    Require(scrambled == Expected(text, kSettingShift));
    Require(CodesWithin(scrambled, kSettingShift, 255));

    const QString unscrambled = UnscrambleSetting(text);
    Require(unscrambled.size() <= text.size());
    Require(unscrambled == Expected(text, -kSettingShift));
    Require(CodesWithin(unscrambled, 0, 255 - kSettingShift));

    // Each undoes the other wherever nothing was dropped.
    if (CodesWithin(text, 0, 255 - kSettingShift)) Require(UnscrambleSetting(scrambled) == text);
    if (CodesWithin(text, kSettingShift, 255)) Require(ScrambleSetting(unscrambled) == text);
    return 0;
}
