/*
 * Builds the modal frmAbout dialog from about_design's constants. Flags and the style sheet come
 * first, then FitOnScreen supplies the page that holds the controls. Onto that page go the icon,
 * three labels, the links, the line and OK, each placed from the design's twips. Texts pass
 * through Translated in the group each is marked in. Link clicks reach the PageLauncher by
 * reference, so the launcher must outlive the window.
 */
#include "shell/about/about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "shell/about/about_design.h"
#include "shell/services/page_launcher.h"
#include "windows/design_texts.h"
#include "windows/icons.h"
#include "windows/kit/app_identity.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/link_label.h"
#include "windows/kit/placement.h"
#include "windows/kit/screen_fit.h"
#include "windows/kit/text_fit.h"
#include "windows/kit/translated.h"

namespace zel {

namespace {

namespace ad = about_design;

// The window's one style sheet, from the design's colours. The OK button's
// edge and pressed face are shades of its grey.
QString StyleSheet() {
    // QString::arg fills %1 to %6 in order. %6, the button text colour, appears twice, so the OK
    // button's focus border matches its caption. The selectors match the object names set from
    // about_design, so renaming a control there drops its rule.
    return QStringLiteral(
               "#frmAbout { background-color: %1; }"
               "#Label1, #Label2, #Label3 { color: %2; background: transparent; }"
               "#lblHomePage, #lblCoBrand { color: %3; background: transparent; }"
               "#Line1 { background-color: %4; border: none; }"
               "#cmdOK { background-color: %5; color: %6; border: 1px solid #808080; }"
               "#cmdOK:focus { border: 1px solid %6; }"
               "#cmdOK:pressed { background-color: #a8a8a8; }")
        .arg(ad::kBackground.StyleValue(), ad::kTextColour.StyleValue(),
             ad::kLinkColour.StyleValue(), ad::kLineColour.StyleValue(), ad::kOkFace.StyleValue(),
             kButtonText.StyleValue());
}

QLabel* AddText(QWidget* parent, const ad::Label& design, const QString& text) {
    return AddTextBlock(parent, QLatin1String(design.name), text, DesignFont(design.font),
                        design.rect, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

AboutWindow::AboutWindow(PageLauncher& launcher, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(ad::kAboutName));
    setWindowTitle(QLatin1String(kApplicationCaption));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(StyleSheet());
    // Centred on the screen, not over the window that opened it.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // The window itself, or where the screen is smaller, a page that
    // scrolls; centred on the screen as far as it fits.
    QWidget* page = FitOnScreen(*this, ad::kClientArea.ToPixels(), screen);

    auto* picture = new QLabel(page);
    picture->setObjectName(QString::fromLatin1(ad::kIconName));
    Place(*picture, ad::kIcon.ToPixels());
    // The pixmap is requested at the label's size, so Place must already have sized the label.
    picture->setPixmap(ApplicationIcon().pixmap(picture->size()));

    QLabel* version = AddText(page, ad::kVersionLabel, QString::fromUtf8(kApplicationCaption));
    version->setWordWrap(false);
    FitTextToRoom(*version);
    AddText(page, ad::kDescriptionLabel, Translated(ad::kTextGroup, ad::kDescription));
    AddText(page, ad::kOfferLabel, Translated(kAdvertisingTextGroup, kFullBrandOffer));
    for (const ad::Link& design : ad::kLinks) {
        LinkLabel* link = AddLink(page, QLatin1String(design.name),
                                  Translated(kAdvertisingTextGroup, design.text),
                                  DesignFont(ad::kLinkFont), design.rect,
                                  Qt::AlignLeft | Qt::AlignTop);
        link->setWordWrap(false);
        FitTextToRoom(*link);
        // Inside the loop, page names the web page, not the scrolling page above. The lambda
        // copies it, while the launcher is captured by reference.
        const WebPage page = design.page;
        connect(link, &LinkLabel::clicked, this, [&launcher, page] { launcher.OpenWebPage(page); });
    }

    auto* line = new QFrame(page);
    line->setObjectName(QString::fromLatin1(ad::kLineName));
    // The top is set one pixel (kLinePixels / 2) above the design's y, so the two-pixel line
    // straddles it. kLineRight (6900) is past the 6810-twip client width, so the line reaches the
    // right edge.
    Place(*line, 0, Px(ad::kLineTop) - ad::kLinePixels / 2, Px(ad::kLineRight), ad::kLinePixels);

    auto* ok = new QPushButton(Translated(ad::kTextGroup, ad::kOkCaption), page);
    ok->setObjectName(QString::fromLatin1(ad::kOkName));
    Place(*ok, ad::kOkButton.ToPixels());
    ok->setFont(DesignFont(ad::kOkFont));
    FitTextToRoom(*ok);
    // Enter presses the default button and Esc rejects the dialog: both close.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zel
