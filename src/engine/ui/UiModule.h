#pragma once

// Registers the interface's components and has the canvas drawn over the cameras' picture; a second call
// does nothing.
void InstallUi();
