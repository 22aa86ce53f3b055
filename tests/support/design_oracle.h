// The program's design as the tests know it, written down here once and
// independently of the code that builds the windows, so that a test compares
// what the program shows with what was designed rather than with itself.
// Facts that only one test file checks stay in that file's own table, and
// the facts with a row per body are in body_oracle.h, so that a body added to
// the registry is asked for there and in the tests that use them alone.
#pragma once

namespace zel::test::oracle {

// The caption of every message box, and of the hub, the about window and the
// exit screen.
inline constexpr char kApplicationTitle[] = "Zelorion";
inline constexpr char kApplicationCaption[] = "Zelorion v1.15";

// What start-up says where no folder can hold the single-instance lock.
inline constexpr char kCannotCheckForACopy[] =
    "Cannot check whether the application is already running";

// What the entry window says when it refuses a birth date or a typed key.
inline constexpr char kEnterName[] = "Please Enter Your Name";
inline constexpr char kWrongFebruaryDay[] = "Please Enter Correct Date Or Month!";
inline constexpr char kWrongThirtyFirst[] = "Please Enter Correct Date Or Month !";
inline constexpr char kOnlyLetters[] = "Please Enter only Letters";

// What the exit screen's refer-a-friend form says when it refuses to send.
inline constexpr char kEnterYourName[] = "Please Enter Your Name";
inline constexpr char kEnterYourEmail[] = "Please Enter Your Email";
inline constexpr char kEnterYourMessage[] = "Please Enter Your Message";
inline constexpr char kEnterFriendsName[] = "Please Enter Your Friend's Name";
inline constexpr char kEnterFriendsEmail[] = "Please Enter Your Friend's Email";
inline constexpr char kDistinctAddresses[] = "Please Enter Distinct Email Addresses";
inline constexpr char kProperAddress[] = "Please Enter Proper Email Address";
inline constexpr char kBlankInAddress[] = "Email Address Cannot Contain Space";

// The forum banner at the top of both body windows.
inline constexpr char kBodyBanner[] =
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit "
    "Starloom Now";
// The advertising links of the body windows, as shown: the co-branding offer
// (with two spaces after the ampersand, and in its wide form four between
// "details." and "Click") and the full-branding offer, which the hub shows too.
inline constexpr char kCoBrand[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &  link here. See \"Help\" for details.Click Here for more info on co-branding.";
inline constexpr char kCoBrandWide[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.";
inline constexpr char kFullBrand[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website. Click here for more details.";

// The hub's client area when restored from maximised, in twips.
inline constexpr int kHubRestoredWidth = 11880;
inline constexpr int kHubRestoredHeight = 8190;

}  // namespace zel::test::oracle
