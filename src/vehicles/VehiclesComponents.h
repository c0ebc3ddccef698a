#pragma once

// Makes the vehicle, controller and camera components known to scene files and to choices by name.
void RegisterVehiclesComponents();
// The cameras', effects' and animated parts' share of that, which RegisterVehiclesComponents calls.
void RegisterCameraAndPartComponents();
