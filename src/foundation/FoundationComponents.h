/*
 * Declares the one call that registers the foundation's component classes.
 */
#pragma once

void RegisterFoundationComponents();
