/*
 * Creates objects and directories on demand, looks up component classes by name and logs a report
 * on the device. For the report, GraphicsOf completes the graphics part of the device description,
 * and DeviceReport gathers the lines in a Report, whose text goes out as a single log entry.
 * Failures are treated in two ways: an unknown manager class raises an error, while a directory
 * that cannot be made is only logged.
 */
#include <filesystem>
#include <system_error>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"

namespace {

const char* YesNo(bool aValue) {
    return aValue ? "True" : "False";
}

// Blocks of "label value" lines, each block closed by an empty line.
class Report {
public:
    void Block(std::string_view aTitle) {
        // The text starts as one newline, so a size above 1 means that an earlier block is there
        // to be closed.
        if (text.size() > 1) text += '\n';
        text += aTitle;
        text += '\n';
    }
    // Nothing is put between label and value, so the label brings its own colon and space.
    template <class Value>
    void Item(std::string_view aLabel, const Value& aValue) {
        text += fmt::format("{}{}\n", aLabel, aValue);
    }

    // The leading newline puts the first title on a line of its own, below whatever precedes the
    // message in the log. The size test in Block counts on it being exactly one character.
    std::string text{"\n"};
};

// What the open window's driver says, where the device description has nothing yet.
DeviceInfo::Graphics GraphicsOf(const DeviceInfo& aDevice) {
    DeviceInfo::Graphics graphics = aDevice.graphics;
    const GraphicsDevice driver = Graphics::Device();
    // The driver's values are taken only if the description names no device and the driver does
    // name one. Otherwise the description is kept whole, es3 included.
    if (graphics.name == "None" && driver.name != "None") {
        graphics.name = driver.name;
        graphics.vendor = driver.vendor;
        graphics.version = driver.version;
        graphics.type = "OpenGLES3";
        graphics.maxTextureSize = driver.maxTextureSize;
        graphics.es3 = true;
    }
    return graphics;
}

std::string DeviceReport(const DeviceInfo& aDevice) {
    // The lines below must read this merged copy, as aDevice.graphics lacks what the driver added.
    const DeviceInfo::Graphics graphics = GraphicsOf(aDevice);
    Report report;
    report.Block("DEVICE INFO");
    report.Item("Device Model: ", aDevice.model);
    report.Item("Device Name: ", aDevice.name);
    report.Item("Device Type: ", aDevice.type);
    report.Item("Device Unique ID: ", aDevice.uniqueId);
    report.Item("Operating System: ", aDevice.operatingSystem);
    report.Item("Memory: ", aDevice.memoryInMB);
    report.Block("GRAPHICS CARD INFO");
    report.Item("Graphics Device ID: ", graphics.id);
    report.Item("Graphics Device Name: ", graphics.name);
    report.Item("Graphics Device Type: ", graphics.type);
    report.Item("Graphics Device Vendor: ", graphics.vendor);
    report.Item("Graphics Device Vendor ID: ", graphics.vendorId);
    report.Item("Graphics Device Version: ", graphics.version);
    report.Item("Graphics Device Memory: ", graphics.memoryInMB);
    report.Item("Graphics Device MultiThreaded: ", YesNo(graphics.multiThreaded));
    report.Item("Graphics Device Shader Level: ", graphics.shaderLevel);
    report.Block("PROCESSOR INFO");
    report.Item("Processor Count: ", aDevice.processorCount);
    report.Item("Processor Freq.: ", aDevice.processorFrequencyInMHz);
    report.Item("Processor Type: ", aDevice.processorType);
    report.Block("MISC INFO");
    // Many support lines are inferred from this one flag and not asked of the driver one by one,
    // so they change together: True, Full or a list when it is set, False or None when it is not.
    const char* es3 = YesNo(graphics.es3);
    report.Item("Copy Texture Support: ",
                graphics.es3 ? "Basic, Copy3D, DifferentTypes, TextureToRT, RTToTexture" : "None");
    report.Item("Max Texture Size: ", graphics.maxTextureSize);
    report.Item("NPOT Support: ", graphics.es3 ? "Full" : "None");
    report.Item("Render Target Count: ", graphics.renderTargetCount);
    report.Item("2D Array Textures Support: ", es3);
    report.Item("3D Textures Support: ", es3);
    report.Item("Accelerometer Support: ", YesNo(aDevice.accelerometer));
    report.Item("Audio Support: ", YesNo(aDevice.audio));
    report.Item("Compute Shaders Support: ", YesNo(false));  // OpenGL ES 3.0 has none
    report.Item("Gyroscope Support: ", YesNo(aDevice.gyroscope));
    report.Item("Image Effects Support: ", es3);
    report.Item("Instancing Support: ", es3);
    report.Item("Location Service Support: ", YesNo(aDevice.locationService));
    report.Item("Motion Vectors Support: ", es3);
    report.Item("Raw Shadow Depth Sampling Support: ", es3);
    report.Item("RenderToCubemap Support: ", es3);
    report.Item("Shadows Support: ", es3);
    report.Item("Sparse Textures Support: ", YesNo(false));
    report.Item("Vibration Support: ", YesNo(aDevice.vibration));
    report.text += '\n';
    return report.text;
}

}  // namespace

const ComponentClass* Utils::GetType(std::string_view aComponent) {
    return ComponentRegistry::Find(aComponent);
}

Handle<SceneObject> Utils::FindOrCreate(std::string_view aName) {
    // An object that is found comes back as it is, so a second call with the same name makes no
    // second object as long as Scene::Find sees the first.
    const Handle<SceneObject> found = Scene::Find(aName);
    return found ? found : SceneObject::Create(aName);
}

Handle<SceneObject> Utils::CreateManagerObject(std::string_view aManagerClassName) {
    // The class is looked up before the holder, so an unknown name raises without leaving an empty
    // object in the scene.
    const ComponentClass* managerClass = GetType(aManagerClassName);
    if (!managerClass) Raise("No component class is named \"{}\"", aManagerClassName);
    const Handle<SceneObject> holder = FindOrCreate("_" + std::string(aManagerClassName));
    // This runs for a holder that was found as well as for a new one.
    managerClass->AddTo(*holder);
    return holder;
}

// Written whatever the log type says, since it is what a bug report needs first.
void Utils::ShowSystemInfo() {
    // The log type belongs to the whole game, so it is saved here and put back after the entry.
    // The change must come before Log::Info and the return after it, or the report would be
    // written under the old setting.
    const GamePlatformData::LogTypes logType = Game::platform.logType;
    Game::platform.logType = GamePlatformData::LogTypes::Normal;
    Log::Info("{}", DeviceReport(DeviceInfo::Current()));
    Game::platform.logType = logType;
}

void Utils::CheckAndCreateDirectory(const std::string& aFullPath) {
    std::error_code error;
    // Missing parent directories are made too, and a directory that already exists is no error.
    // Passing the error_code makes a file system failure come back as a value and not as an
    // exception; callers learn of it only through the log.
    std::filesystem::create_directories(aFullPath, error);
    if (error)
        Log::Error("[Utils] CheckAndCreateDirectory(). Cannot create {}: {}", aFullPath, error.message());
}
