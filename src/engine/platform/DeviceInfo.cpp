/*
 * Fills one description of a Linux machine from sysfs, /proc/cpuinfo, uname and sysconf. Detection
 * runs once, inside the first call of Current; later calls return the same mutable object, so what
 * one caller writes into it the others see.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

namespace {

constexpr const char* unknown = "Unknown";

std::string FirstLine(const char* aFile) {
    std::string line;
    return std::getline(std::ifstream(aFile), line) ? line : unknown;
}

// The first matching line wins, so the first processor listed speaks for them all. A line "model
// name : X" gives "X".
std::string ProcessorDetail(std::string_view aLabel) {
    std::ifstream details("/proc/cpuinfo");
    for (std::string line; std::getline(details, line);) {
        const std::size_t separator = line.find(": ");
        if (line.starts_with(aLabel) && separator != std::string::npos) return line.substr(separator + 2);
    }
    return unknown;
}

DeviceInfo Detect() {
    DeviceInfo device;
    device.model = FirstLine("/sys/class/dmi/id/product_name");
    if (utsname system{}; uname(&system) == 0) {
        device.name = system.nodename;
        device.operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine;
    }
    device.memoryInMB = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
    device.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    // atoi stops at the decimal point and gives 0 for text without leading digits: "2400.123"
    // becomes 2400, "Unknown" becomes 0.
    device.processorFrequencyInMHz = std::atoi(ProcessorDetail("cpu MHz").c_str());
    device.processorType = ProcessorDetail("model name");
    return device;
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo device = Detect();
    return device;
}
