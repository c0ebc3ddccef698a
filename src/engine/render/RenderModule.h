/*
 * Declares the call that adds rendering to the component registry and the frame.
 */
#pragma once

void InstallRender();
