// The application's name as the user and the system see it.
#pragma once

namespace zel {

// Caption of every message box that names no caption of its own.
inline constexpr char kApplicationTitle[] = "Zelorion";
// Caption of the hub, the about window and the exit screen.
inline constexpr char kApplicationCaption[] = "Zelorion v1.15";
// The name of the program: the executable, the application name under
// which its settings are kept, and its single-instance lock.
inline constexpr char kProgramName[] = "ZelOrbit";

}  // namespace zel
