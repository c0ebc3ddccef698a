/*
 * Declares the function that registers the challenge module's components.
 */
#pragma once

void RegisterChallengesComponents();
