// The application's name as the user sees it.
#pragma once

namespace zel {

// Caption of every message box that names no caption of its own.
inline constexpr char kApplicationTitle[] = "Zelorion";
// Caption of the hub, the about window and the exit screen.
inline constexpr char kApplicationCaption[] = "Zelorion v1.15";

}  // namespace zel
