#pragma once

// Registers the audio components and joins them to the frame, once. Nothing is heard until AudioOutput is
// opened.
void InstallAudio();
