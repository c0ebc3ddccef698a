#include "engine/platform/PlatformModule.h"

#include "engine/platform/MainThread.h"
#include "engine/scene/Frame.h"

void InstallPlatform() {
    Frame::Attach(Frame::Stage::AfterPhysics, MainThread::RunPending);
}
