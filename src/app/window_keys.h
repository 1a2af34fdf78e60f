// What a desktop player expects of the window beyond the game's own widgets:
// Escape goes back, F11 toggles full screen, the battle pauses when the
// window loses focus, and the window comes back at the size it was left at.
#pragma once

#include <SDL.h>

#include "app/command_line.h"

namespace ng::app {

// Escape: battle, the pause button; hangar, its back button; start screen,
// closes the topmost popup or asks whether to quit.
void GoBack();

// Focus lost: a gate being fought pauses as if the pause button were tapped.
void PauseOnFocusLost();

// The stored window size, unless --window gave one (stored settings open).
void RestoreWindowSize(const CommandLine& cl);
// Stores the window's size in points, unless it is full screen.
void RememberWindowSize(SDL_Window* window);

// F11: full screen on the desktop's resolution, or back to the window.
void ToggleFullScreen(SDL_Window* window);

}  // namespace ng::app
