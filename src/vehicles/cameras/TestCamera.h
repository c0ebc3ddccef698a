#pragma once

#include "engine/scene/Behaviour.h"

class Camera;
class Canvas;

// Gives two canvases of a scene a camera of their own, made from the resource "CameraUI" at the content's
// root. The engine draws canvases over the screen whatever camera there is, so the camera only adds what its
// resource draws; the canvases are kept for the scene file's sake.
class TestCamera final : public Behaviour {
public:
    Handle<Canvas> cv;
    Handle<Canvas> cv1;
    FIELDS(TestCamera, cv, cv1)

private:
    void OnFrame() override;

    Handle<Camera> cameraUI;
};
