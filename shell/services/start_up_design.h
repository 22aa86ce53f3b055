// What a run may say before the hub appears, in message boxes captioned with
// the application's title: the single-instance lock's messages
// (application.h) and the update reminder's question (update_reminder.h).
#pragma once

namespace zel::start_up_design {

// The group its texts are marked in for translation (QT_TRANSLATE_NOOP), and
// shown in through Translated (windows/kit/translated.h).
inline constexpr char kTextGroup[] = "StartUp";

// A second copy says so and ends.
//: Message box at start when the program is already open: this second copy then ends.
inline constexpr char kAlreadyRunningText[] = QT_TRANSLATE_NOOP("StartUp",
                                                                "Application is already running");
// Where no folder can hold a sound single-instance lock (instance_lock.h),
// nothing shows whether another copy runs; the run goes on.
//: Message box at start when the program cannot tell whether another copy of it is
//: open; this one goes on.
inline constexpr char kCannotCheckText[] = QT_TRANSLATE_NOOP(
    "StartUp", "Cannot check whether the application is already running");
// A lone carriage return: QMessageBox breaks the line there.
//: A question in a message box at start, answered with Yes or No; Yes opens the download
//: page. The carriage return between the two sentences breaks the line there: keep it. The
//: first sentence has no full stop in the English; give it the mark your language wants.
inline constexpr char kUpdateQuestion[] = QT_TRANSLATE_NOOP(
    "StartUp",
    "There maybe an update to this software available\r"
    "Do you want to check for an update?");

}  // namespace zel::start_up_design
