// The design of the exit screen frmExitScreen: controls, texts and colours,
// in twips exactly as designed. The shell's exit screen builds itself from
// it.
#pragma once

#include <array>
#include <cstddef>

#include "windows/kit/design_types.h"
#include "windows/kit/object_names.h"
#include "windows/kit/translated.h"

namespace zel::exit_screen_design {

// The group its texts are marked in for translation (QT_TRANSLATE_NOOP), and
// shown in through Translated (windows/kit/translated.h).
inline constexpr char kTextGroup[] = "ExitScreen";

inline constexpr char kExitScreenName[] = "frmExitScreen";
inline constexpr TwipSize kClientArea{11115, 4725};
inline constexpr DesignColour kBackground = Rgb(0xFFFFFF);
inline constexpr char kIconName[] = "picExitScreenIcon";
inline constexpr TwipRect kIcon{360, 120, 540, 540};

// lblExitScreenCaption, sized to its text (the application caption), in a
// font of its own.
inline constexpr char kCaptionName[] = "lblExitScreenCaption";
inline constexpr TwipPoint kCaption{1080, 240};
inline constexpr char kCaptionFamily[] = "MS Sans Serif";
inline constexpr FontDesign kCaptionFont{18};

// Label2, one of four prompts drawn at random, in the default black.
inline constexpr char kPromptName[] = "Label2";
inline constexpr TwipRect kPrompt{120, 840, 6975, 1095};
inline constexpr FontDesign kPromptFont{kLargerPoints, true};
inline constexpr DesignColour kPromptColour = Rgb(0x000000);
//: The exit screen, shown as the program ends, opens with one of four messages drawn at
//: random, in large bold type in a box of four or five lines; a screen reader reads it as
//: the screen opens. Starloom is the maker's forum; "Softwares" is the English's own
//: quirk: write your language's plural of programs. Keep about the English length.
inline constexpr std::array kPrompts = {
    QT_TRANSLATE_NOOP(
        "ExitScreen",
        "Starloom Softwares, such as this can be created and maintained only with your support. "
        "The "
        "best way to support Starloom Board is to visit Starloom regularly and take part in the "
        "discussions and other activities on the board."),
    QT_TRANSLATE_NOOP(
        "ExitScreen",
        "Visit Starloom regularly. Support Starloom by taking part in the discussions and other "
        "activities. These softwares cannot be supported and maintained, without you regularly "
        "visiting Starloom"),
    QT_TRANSLATE_NOOP("ExitScreen",
                      "Starloom is a FREE online discussion forum for all things mystic. To help "
                      "Starloom develop "
                      "and maintain this software visit Starloom regularly."),
    QT_TRANSLATE_NOOP(
        "ExitScreen",
        "Starloom needs your help. All you need to do is visit Starloom regularly and take part in "
        "the various discussions and activites to help us maintain and develop more Starloom "
        "Softwares."),
};

// cmdClose, first in the focus order.
inline constexpr char kCloseName[] = "cmdClose";
inline constexpr TwipRect kClose{6000, 2760, 1245, 375};
//: The exit screen's button: it closes the screen and so ends the program. Your desktop's
//: word for quitting (as File > Exit in the group "Menus"). A small button.
inline constexpr char kCloseCaption[] = QT_TRANSLATE_NOOP("ExitScreen", "E&xit");
inline constexpr FontDesign kCloseFont{kSmallPoints};

// Check1, a check box that works as a link.
inline constexpr char kCheckName[] = "Check1";
inline constexpr TwipRect kCheck{30, 2040, 7185, 555};
//: A check box that works as a link: ticking it opens the maker's forum in the web
//: browser. One line of large text.
inline constexpr char kCheckCaption[] = QT_TRANSLATE_NOOP("ExitScreen",
                                                          "Click Here To Visit Starloom Now");
inline constexpr FontDesign kCheckFont{14.25};
inline constexpr DesignColour kCheckColour = Rgb(0x0000C0);

// The two framed panels: white captions on navy.
inline constexpr FontDesign kFrameFont{kLargerPoints, true};
inline constexpr DesignColour kFrameColour = Rgb(0x000080);
inline constexpr DesignColour kFrameCaptionColour = Rgb(0xFFFFFF);

// Frame2, the refer-a-friend form.
inline constexpr char kReferFrameName[] = "Frame2";
inline constexpr TwipRect kReferFrame{120, 3240, 7065, 1455};
//: Title of the exit screen's framed form that sends a recommendation of the program
//: to a friend's e-mail address.
inline constexpr char kReferFrameCaption[] = QT_TRANSLATE_NOOP("ExitScreen", "Refer A Friend");
// Each field shows its placeholder until it is entered; the form refuses to
// send while it is blank or still the placeholder, with its message.
struct Field {
    const char* name;
    TwipRect rect;
    const char* placeholder;
    const char* missingMessage;
};
// In the order the form checks and sends them: name, e-mail, message,
// friend's name, friend's e-mail.
// Laid out by hand, a row to a line or two: clang-format would give each
// field of a row that needs two lines a line of its own.
// clang-format off
inline constexpr std::array kFields = {
    Field{"txtName", {85, 360, 3375, 285},
          //: A field of the refer-a-friend form shows this text, grey, until something is typed
          //: in it; a screen reader names the field by it. The narrow field shows one short line.
          QT_TRANSLATE_NOOP("ExitScreen", "Your Name"),
          //: Message box shown when the form is sent with that field empty. The same English in
          //: the group "Validation" is the body windows' message for an empty name box.
          QT_TRANSLATE_NOOP("ExitScreen", "Please Enter Your Name")},
    Field{"txtEmail", {3600, 360, 3375, 285},
          //: Grey text inside the field for the user's own e-mail address, and its name for a
          //: screen reader. One short line.
          QT_TRANSLATE_NOOP("ExitScreen", "Your Email Address"),
          //: Message box: the user's e-mail address is missing.
          QT_TRANSLATE_NOOP("ExitScreen", "Please Enter Your Email")},
    // Below the frame's lower edge: never seen.
    Field{"txtMessage", {4800, 3600, 1815, 495},
          //: A field of the form that lies outside its frame and is never seen; a screen reader
          //: may still name it by this text.
          QT_TRANSLATE_NOOP("ExitScreen", "Your Message"),
          QT_TRANSLATE_NOOP("ExitScreen", "Please Enter Your Message")},
    Field{"txtFriendName", {85, 720, 3375, 285},
          //: Grey text inside the field for the friend's name, and its name for a screen reader.
          //: One short line.
          QT_TRANSLATE_NOOP("ExitScreen", "Friend's Name"),
          //: Message box: the friend's name is missing.
          QT_TRANSLATE_NOOP("ExitScreen", "Please Enter Your Friend's Name")},
    Field{"txtFriendEmail", {3600, 720, 3375, 285},
          //: Grey text inside the field for the friend's e-mail address, and its name for a
          //: screen reader. One short line.
          QT_TRANSLATE_NOOP("ExitScreen", "Friend's Email Address"),
          //: Message box: the friend's e-mail address is missing.
          QT_TRANSLATE_NOOP("ExitScreen", "Please Enter Your Friend's Email")},
};
// clang-format on
inline constexpr FontDesign kFieldFont{kSmallPoints};
// What the form says of the addresses before it sends.
//: Message box shown as soon as a blank is typed or pasted into an e-mail address field
//: of the form (the blank is left out).
inline constexpr char kBlankInAddress[] = QT_TRANSLATE_NOOP("ExitScreen",
                                                            "Email Address Cannot Contain Space");
//: Message box: the user's and the friend's e-mail addresses are the same; it asks for
//: two different addresses (not two e-mail messages).
inline constexpr char kSameAddresses[] = QT_TRANSLATE_NOOP("ExitScreen",
                                                           "Please Enter Distinct Email Addresses");
//: Message box when the form is sent with an e-mail address that lacks "@" or a dot; it
//: asks for one valid address.
inline constexpr char kImproperAddress[] = QT_TRANSLATE_NOOP("ExitScreen",
                                                             "Please Enter Proper Email Address");
inline constexpr char kSubmitName[] = "cmdSubmit";
inline constexpr TwipRect kSubmit{1920, 1080, 3375, 285};
//: The form's button that sends the recommendation to the friend. A narrow button of
//: one line.
inline constexpr char kSubmitCaption[] = QT_TRANSLATE_NOOP("ExitScreen", "Refer A Friend &Now");
inline constexpr FontDesign kSubmitFont{kSmallPoints, true};

// Frame6, the catalogue.
inline constexpr char kCatalogueFrameName[] = "Frame6";
inline constexpr TwipRect kCatalogueFrame{7320, 120, 3735, 4575};
//: Title of the exit screen's right-hand frame, which invites the user to download the
//: maker's other programs. One line over a narrow frame. "Softwares" is the English's own
//: quirk.
inline constexpr char kCatalogueFrameCaption[] = QT_TRANSLATE_NOOP("ExitScreen",
                                                                   "Download Starloom Softwares");
// Label3: two paragraphs, the second pushed onto a line of its own by a run
// of blanks.
inline constexpr char kCatalogueTextName[] = "Label3";
inline constexpr TwipRect kCatalogueText{120, 360, 3495, 3855};
inline constexpr FontDesign kCatalogueTextFont{kLargePoints};
inline constexpr DesignColour kCatalogueTextColour = Rgb(0xFFFFFF);
//: The first paragraph of the right-hand frame, in a narrow column of large type.
inline constexpr char kCatalogueInvitation[] = QT_TRANSLATE_NOOP(
    "ExitScreen",
    "If you have enjoyed this software, try the other Starloom Softwares: a whole catalogue of "
    "astrology, psychic, tarot, numerology and occult programs is waiting for you.");
inline constexpr int kParagraphBlanks = 61;
//: The frame's second paragraph, below the first; keep the blank at its end.
inline constexpr char kSuiteInvitation[] = QT_TRANSLATE_NOOP(
    "ExitScreen",
    "All the programs of the suite are simple, fun and informative. Try them, and share the "
    "experience with your friends and family. ");
// lblGoToHome.
inline constexpr char kCatalogueLinkName[] = "lblGoToHome";
inline constexpr TwipRect kCatalogueLink{75, 4250, 3585, 210};
//: The link at the foot of the right-hand frame: opens the maker's page of programs in
//: the web browser. One line of a narrow frame: keep it about as long as the English.
inline constexpr char kCatalogueLinkText[] = QT_TRANSLATE_NOOP(
    "ExitScreen", "Click Here To Visit Starloom Softwares");
inline constexpr FontDesign kCatalogueLinkFont{kLargePoints, true, true};
inline constexpr DesignColour kCatalogueLinkColour = Rgb(0xFFFF00);

// Every name the exit screen gives, its own and its controls'.
constexpr auto ExitScreenNames() {
    std::array<ObjectName, kFields.size()> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = kFields[i].name;
    return JoinNames(std::array<ObjectName, 11>{kExitScreenName, kIconName, kCaptionName,
                                                kPromptName, kCloseName, kCheckName,
                                                kReferFrameName, kSubmitName, kCatalogueFrameName,
                                                kCatalogueTextName, kCatalogueLinkName},
                     fields);
}
static_assert(FirstRepeatedName(ExitScreenNames()) < 0,
              "two controls of the exit screen share an objectName: see ExitScreenNames()");

}  // namespace zel::exit_screen_design
