#pragma once

// Registers the pages, tweens and effects of the interface, and the handlers that its buttons are bound to.
void RegisterInterfaceComponents();
// The in-challenge pages.
void RegisterHudComponents();
