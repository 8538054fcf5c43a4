#include "gpu/pipeline_inspection.h"

#include <cstring>
#include <string>

#include "gpu/kernel_module.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {
namespace {

double statistic_value(const VkPipelineExecutableStatisticKHR& statistic) {
    switch (statistic.format) {
        case VK_PIPELINE_EXECUTABLE_STATISTIC_FORMAT_BOOL32_KHR:
            return statistic.value.b32 ? 1.0 : 0.0;
        case VK_PIPELINE_EXECUTABLE_STATISTIC_FORMAT_INT64_KHR:
            return static_cast<double>(statistic.value.i64);
        case VK_PIPELINE_EXECUTABLE_STATISTIC_FORMAT_UINT64_KHR:
            return static_cast<double>(statistic.value.u64);
        case VK_PIPELINE_EXECUTABLE_STATISTIC_FORMAT_FLOAT64_KHR:
            return statistic.value.f64;
        default:
            return 0.0;
    }
}

// The Vulkan two-call query: how many items, then the items, each given its structure type
// first. `call(count, items)` makes one call.
template <class Item, class Call>
Result<std::vector<Item>> query_items(const char* call_name, VkStructureType type, Call call) {
    std::uint32_t count = 0;
    VkResult r = call(&count, nullptr);
    if (r != VK_SUCCESS) return Error{vk_failure(call_name, r)};
    std::vector<Item> items(count);
    for (auto& item : items) item.sType = type;
    r = call(&count, items.data());
    if (r != VK_SUCCESS) return Error{vk_failure(call_name, r)};
    items.resize(count);
    return items;
}

// The extension's entry points, loaded from the device.
struct ExecutableCalls {
    PFN_vkGetPipelineExecutablePropertiesKHR properties = nullptr;
    PFN_vkGetPipelineExecutableStatisticsKHR statistics = nullptr;
    PFN_vkGetPipelineExecutableInternalRepresentationsKHR representations = nullptr;
};

Result<PipelineExecutable> read_executable(VkDevice device, const ExecutableCalls& calls,
                                           VkPipeline pipeline, std::uint32_t index,
                                           const VkPipelineExecutablePropertiesKHR& properties) {
    PipelineExecutable out;
    out.name = properties.name;
    out.description = properties.description;
    VkPipelineExecutableInfoKHR info{};
    info.sType = VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_INFO_KHR;
    info.pipeline = pipeline;
    info.executableIndex = index;

    auto statistics = query_items<VkPipelineExecutableStatisticKHR>(
        "vkGetPipelineExecutableStatisticsKHR", VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_STATISTIC_KHR,
        [&](std::uint32_t* n, VkPipelineExecutableStatisticKHR* items) {
            return calls.statistics(device, &info, n, items);
        });
    if (!statistics) return statistics.error();
    for (const auto& statistic : statistics.value()) {
        out.statistics.push_back(
            ExecutableStatistic{statistic.name, statistic.description, statistic_value(statistic)});
    }

    // The representations take a third call: the first two give how many and how large each
    // is, the third the data.
    constexpr const char* REPRESENTATIONS_CALL =
        "vkGetPipelineExecutableInternalRepresentationsKHR";
    const auto call_representations = [&](std::uint32_t* n,
                                          VkPipelineExecutableInternalRepresentationKHR* items) {
        return calls.representations(device, &info, n, items);
    };
    auto sized = query_items<VkPipelineExecutableInternalRepresentationKHR>(
        REPRESENTATIONS_CALL, VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_INTERNAL_REPRESENTATION_KHR,
        call_representations);
    if (!sized) return sized.error();
    auto& representations = sized.value();
    std::uint32_t count = static_cast<std::uint32_t>(representations.size());
    std::vector<std::vector<char>> buffers(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        buffers[i].resize(representations[i].dataSize);
        representations[i].pData = buffers[i].data();
    }
    if (const VkResult r = call_representations(&count, representations.data()); r != VK_SUCCESS) {
        return Error{vk_failure(REPRESENTATIONS_CALL, r)};
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        ExecutableRepresentation representation;
        representation.name = representations[i].name;
        representation.description = representations[i].description;
        if (representations[i].isText) {
            // Text comes with its terminating NUL.
            representation.text.assign(buffers[i].data(),
                                       strnlen(buffers[i].data(), buffers[i].size()));
        }
        out.representations.push_back(std::move(representation));
    }
    return out;
}

}  // namespace

std::optional<double> PipelineExecutable::statistic(std::string_view statistic_name) const {
    for (const auto& s : statistics) {
        if (s.name == statistic_name) return s.value;
    }
    return std::nullopt;
}

std::optional<std::string_view> PipelineExecutable::representation(
    std::string_view representation_name) const {
    for (const auto& r : representations) {
        if (r.name == representation_name) return std::string_view(r.text);
    }
    return std::nullopt;
}

Result<PipelineInspection> inspect_kernel_pipeline(const KernelSetup& setup, std::size_t variant) {
    if (variant >= setup.variants.size()) return Error{"no pipeline " + std::to_string(variant)};
    auto created = Instance::create();
    if (!created) return created.error();
    const std::shared_ptr<const Instance> instance = std::move(created).value();
    if (instance->api_version() < VK_API_VERSION_1_1) {
        return Error{"the Vulkan loader offers only Vulkan 1.0"};
    }

    std::uint32_t count = 0;
    VkResult r = vkEnumeratePhysicalDevices(instance->handle(), &count, nullptr);
    if (r != VK_SUCCESS) return Error{vk_failure("vkEnumeratePhysicalDevices", r)};
    std::vector<VkPhysicalDevice> devices(count);
    r = vkEnumeratePhysicalDevices(instance->handle(), &count, devices.data());
    if (r != VK_SUCCESS && r != VK_INCOMPLETE) {
        return Error{vk_failure("vkEnumeratePhysicalDevices", r)};
    }
    devices.resize(count);
    VkPhysicalDevice physical_device = nullptr;
    for (VkPhysicalDevice candidate : devices) {
        if (offers_device_extension(candidate,
                                    VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME)) {
            physical_device = candidate;
            break;
        }
    }
    if (physical_device == nullptr) {
        return Error{
            count == 0
                ? "no Vulkan device"
                : "no Vulkan device offers " VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME};
    }

    PipelineInspection inspection;
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    inspection.device_name = properties.deviceName;
    if (offers_device_extension(physical_device, VK_KHR_DRIVER_PROPERTIES_EXTENSION_NAME)) {
        inspection.driver_info =
            chained_properties<VkPhysicalDeviceDriverProperties>(
                physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DRIVER_PROPERTIES)
                .driverInfo;
    }

    const ChosenModule module = choose_module(physical_device, setup);
    const VkPhysicalDeviceFeatures features = features_for(module);
    inspection.int16_module = module.needs_int16;

    // Any queue will do: nothing is ever submitted.
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queue_info{};
    queue_info.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue_info.queueFamilyIndex = 0;
    queue_info.queueCount = 1;
    queue_info.pQueuePriorities = &priority;
    VkPhysicalDevicePipelineExecutablePropertiesFeaturesKHR feature{};
    feature.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PIPELINE_EXECUTABLE_PROPERTIES_FEATURES_KHR;
    feature.pipelineExecutableInfo = VK_TRUE;
    const char* extensions[] = {VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME};
    VkDeviceCreateInfo device_info{};
    device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    device_info.pNext = &feature;
    device_info.queueCreateInfoCount = 1;
    device_info.pQueueCreateInfos = &queue_info;
    device_info.enabledExtensionCount = 1;
    device_info.ppEnabledExtensionNames = extensions;
    device_info.pEnabledFeatures = &features;
    VkDevice device_handle = nullptr;
    r = vkCreateDevice(physical_device, &device_info, nullptr, &device_handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateDevice", r)};
    const Device device(instance, device_handle);

    ExecutableCalls calls;
    calls.properties = reinterpret_cast<PFN_vkGetPipelineExecutablePropertiesKHR>(
        vkGetDeviceProcAddr(device_handle, "vkGetPipelineExecutablePropertiesKHR"));
    calls.statistics = reinterpret_cast<PFN_vkGetPipelineExecutableStatisticsKHR>(
        vkGetDeviceProcAddr(device_handle, "vkGetPipelineExecutableStatisticsKHR"));
    calls.representations = reinterpret_cast<PFN_vkGetPipelineExecutableInternalRepresentationsKHR>(
        vkGetDeviceProcAddr(device_handle, "vkGetPipelineExecutableInternalRepresentationsKHR"));
    if (calls.properties == nullptr || calls.statistics == nullptr ||
        calls.representations == nullptr) {
        return Error{"the device does not export the pipeline executable calls"};
    }

    auto layouts = create_kernel_layouts(device_handle);
    if (!layouts) return layouts.error();

    auto shader_module = create_shader_module(device_handle, module.spirv);
    if (!shader_module) return shader_module.error();
    auto pipeline =
        create_kernel_pipeline(device_handle, shader_module.value().get(),
                               layouts.value().pipeline.get(), setup.variants[variant],
                               VK_PIPELINE_CREATE_CAPTURE_STATISTICS_BIT_KHR |
                                   VK_PIPELINE_CREATE_CAPTURE_INTERNAL_REPRESENTATIONS_BIT_KHR);
    if (!pipeline) return pipeline.error();

    VkPipelineInfoKHR pipeline_query{};
    pipeline_query.sType = VK_STRUCTURE_TYPE_PIPELINE_INFO_KHR;
    pipeline_query.pipeline = pipeline.value().get();
    auto executables = query_items<VkPipelineExecutablePropertiesKHR>(
        "vkGetPipelineExecutablePropertiesKHR",
        VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_PROPERTIES_KHR,
        [&](std::uint32_t* n, VkPipelineExecutablePropertiesKHR* items) {
            return calls.properties(device_handle, &pipeline_query, n, items);
        });
    if (!executables) return executables.error();
    for (std::uint32_t i = 0; i < executables.value().size(); ++i) {
        auto executable = read_executable(device_handle, calls, pipeline.value().get(), i,
                                          executables.value()[i]);
        if (!executable) return executable.error();
        inspection.executables.push_back(std::move(executable).value());
    }
    return inspection;
}

}  // namespace vl::gpu
