#pragma once

// Registers the interface's components and has the canvas drawn over the cameras' picture.
void InstallUi();
