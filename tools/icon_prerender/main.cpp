// Renders the program's SVG icons at the pixel sizes its windows ask for at
// start-up, at build time, into C++ tables of premultiplied ARGB32 pixels
// that the windows library compiles in (see windows/prerendered_icons.h). Each image
// is drawn exactly as Qt's SVG icon engine draws it, so a window shows the
// same pixels either way; the SVG stays the source of every other size.
//
//   icon_prerender OUTPUT.cpp --sizes 16,32 a.svg b.svg [--sizes 16 c.svg ...]
#include <cstdio>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

struct Icon {
    QString name;  // the file's name without ".svg"
    QSize designSize;
    std::vector<QImage> images;
};

// As QSvgIconEngine::pixmap: the SVG's own size scaled into the square,
// keeping its aspect, drawn on transparent pixels.
QImage Render(QSvgRenderer& renderer, int pixels) {
    QSize size = renderer.defaultSize();
    size.scale(pixels, pixels, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A C++ name for the icon's table of images, or with a size, for one image.
QString Identifier(const QString& name, const QSize& size = {}) {
    QString id = QStringLiteral("k_") + name;
    if (size.isValid())
        id += QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
    else
        id += QStringLiteral("_images");
    for (QChar& c : id)
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    return id;
}

bool Write(const QString& path, const std::vector<Icon>& icons) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "// Made at build time by icon_prerender from the SVG icons. Not edited by hand.\n"
           "#include \"windows/prerendered_icons.h\"\n\n"
           "#include <array>\n#include <cstdint>\n\n"
           "namespace zel {\nnamespace {\n\n";
    for (const Icon& icon : icons)
        for (const QImage& image : icon.images) {
            out << "constexpr std::uint32_t " << Identifier(icon.name, image.size()) << "[] = {";
            const auto* pixels = reinterpret_cast<const quint32*>(image.constBits());
            const qsizetype count = qsizetype(image.width()) * image.height();
            for (qsizetype i = 0; i < count; ++i)
                out << (i % 8 == 0 ? "\n   " : "") << " 0x"
                    << QStringLiteral("%1").arg(pixels[i], 8, 16, QLatin1Char('0')) << "u,";
            out << "\n};\n";
        }
    for (const Icon& icon : icons) {
        out << "constexpr std::array<PrerenderedImage, " << icon.images.size() << "> "
            << Identifier(icon.name) << " = {{\n";
        for (const QImage& image : icon.images)
            out << "    {" << image.width() << ", " << image.height() << ", "
                << Identifier(icon.name, image.size()) << "},\n";
        out << "}};\n";
    }
    out << "constexpr std::array<PrerenderedIcon, " << icons.size() << "> kIcons = {{\n";
    for (const Icon& icon : icons)
        out << "    {\"" << icon.name << "\", " << icon.designSize.width() << ", "
            << icon.designSize.height() << ", " << Identifier(icon.name) << "},\n";
    out << "}};\n\n}  // namespace\n\n"
           "std::span<const PrerenderedIcon> PrerenderedIcons() { return kIcons; }\n\n"
           "}  // namespace zel\n";
    return out.status() == QTextStream::Ok && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3 || arguments.at(1) != QLatin1String("--sizes")) {
        std::fprintf(stderr, "usage: icon_prerender OUTPUT.cpp --sizes 16,32 a.svg ...\n");
        return 2;
    }
    std::vector<Icon> icons;
    std::vector<int> sizes;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--sizes") && i + 1 < arguments.size()) {
            sizes.clear();
            for (const QString& size : arguments.at(++i).split(QLatin1Char(',')))
                sizes.push_back(size.toInt());
            continue;
        }
        QSvgRenderer renderer(arguments.at(i));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "icon_prerender: cannot read %s\n", qPrintable(arguments.at(i)));
            return 1;
        }
        Icon icon{QFileInfo(arguments.at(i)).completeBaseName(), renderer.defaultSize(), {}};
        for (const int pixels : sizes) icon.images.push_back(Render(renderer, pixels));
        icons.push_back(std::move(icon));
    }
    if (!Write(arguments.at(0), icons)) {
        std::fprintf(stderr, "icon_prerender: cannot write %s\n", qPrintable(arguments.at(0)));
        return 1;
    }
    return 0;
}
