#pragma once

// Registers the component classes of the settings, sound, input, localisation, developer and small scene
// behaviours, with the touch pad's button handlers, so that scene files can name them.
void RegisterFoundationFeatureComponents();
