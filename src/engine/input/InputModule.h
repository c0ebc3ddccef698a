#pragma once

// Takes the input snapshot at the start of every frame; a second call does nothing.
void InstallInput();

// Reads the named actions from the content's "InputMap". Raises an error when it is missing or malformed.
void LoadInputMap();
