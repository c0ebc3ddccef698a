#pragma once

#include <string>

// What the machine is and what it can do, for the report in the log. The graphics part describes no device
// until the renderer has filled it in.
struct DeviceInfo {
    struct Graphics {
        int id = 0;
        std::string name = "None";
        std::string type = "Null";
        std::string vendor = "None";
        int vendorId = 0;
        std::string version = "None";
        int memoryInMB = 0;  // 0 when the driver does not tell
        bool multiThreaded = false;
        int shaderLevel = 0;
        int maxTextureSize = 0;
        int renderTargetCount = 0;
        // OpenGL ES 3.0 brings texture copies, any texture size, array and volume textures, instancing, depth
        // sampling and cube-map targets along, so they are all there or all missing.
        bool es3 = false;
    };

    // Reads the system's description on first use.
    static DeviceInfo& Current();

    std::string model;
    std::string name;
    std::string type = "Desktop";
    std::string uniqueId = "n/a";  // the game has no use for one, so none is collected
    std::string operatingSystem;
    int memoryInMB = 0;
    int processorCount = 0;
    int processorFrequencyInMHz = 0;
    std::string processorType;
    Graphics graphics;
    bool audio = true;
    bool accelerometer = false;
    bool gyroscope = false;
    bool locationService = false;
    bool vibration = false;
};
