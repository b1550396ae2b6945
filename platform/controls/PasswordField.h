#pragma once
// A line edit that masks its text with "*" for every character, whatever the platform's own
// mask character, and takes no input method (so nothing typed is shown in a composition window).
class QLineEdit;

void ShowAsAsterisks(QLineEdit* field);
