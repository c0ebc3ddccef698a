/*
 * Declares the single function that registers the combat component classes.
 */
#pragma once

void RegisterCombatComponents();
