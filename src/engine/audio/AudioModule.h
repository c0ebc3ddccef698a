#pragma once

// Registers the audio components and joins them to the frame. Nothing is heard until AudioOutput is opened.
void InstallAudio();
