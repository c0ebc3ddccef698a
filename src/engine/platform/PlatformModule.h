#pragma once

// Joins the services' answers to the frame, and writes the preferences on going to the background and on
// quitting; a second call does nothing.
void InstallPlatform();
