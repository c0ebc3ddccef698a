/*
 * Declares the call that registers and starts the animation system.
 */
#pragma once

void InstallAnimation();
