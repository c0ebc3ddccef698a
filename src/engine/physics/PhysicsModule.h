#pragma once

// Registers the physics components and joins the simulation to the frame; a second call does nothing.
void InstallPhysics();
