#pragma once

// Adds the menu pages' components (options, help, quit, confirmation, debug and the achievement pages) to the
// component registry, so that the page scenes can name them.
void RegisterMenuPageComponents();
