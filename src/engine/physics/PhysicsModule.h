#pragma once

// Registers the physics components and joins the simulation to the frame.
void InstallPhysics();
