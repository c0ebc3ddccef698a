#pragma once

// Joins the services' answers to the frame.
void InstallPlatform();
