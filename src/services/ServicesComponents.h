/*
 * Declares the call that registers the services' components and click handlers.
 */
#pragma once

void RegisterServicesComponents();
