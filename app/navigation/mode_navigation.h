#pragma once
// Moving between the menu page and the study modes.

class QWidget;

namespace velmor {

// Opens a study mode's screen: resets the window (not waited for) and pushes the screen.
void openModeScreen(QWidget* screen);

// Leaves a study mode: resets the window (not waited for) and makes a fresh menu page, on
// "Reviewer", the only screen of the stack.
void returnToMenuPage();

}  // namespace velmor
