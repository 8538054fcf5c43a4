#include "gpu/inspection/pipeline_inspection.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gpu/adapters.h"
#include "gpu/compute_device.h"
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

Result<std::vector<ExecutableStatistic>> read_statistics(VkDevice device,
                                                         const ExecutableCalls& calls,
                                                         const VkPipelineExecutableInfoKHR& info) {
    auto statistics = query_items<VkPipelineExecutableStatisticKHR>(
        "vkGetPipelineExecutableStatisticsKHR", VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_STATISTIC_KHR,
        [&](std::uint32_t* n, VkPipelineExecutableStatisticKHR* items) {
            return calls.statistics(device, &info, n, items);
        });
    if (!statistics) return statistics.error();
    std::vector<ExecutableStatistic> out;
    for (const auto& statistic : statistics.value()) {
        out.push_back(
            ExecutableStatistic{statistic.name, statistic.description, statistic_value(statistic)});
    }
    return out;
}

Result<std::vector<ExecutableRepresentation>> read_representations(
    VkDevice device, const ExecutableCalls& calls, const VkPipelineExecutableInfoKHR& info) {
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
    std::vector<ExecutableRepresentation> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        ExecutableRepresentation representation;
        representation.name = representations[i].name;
        representation.description = representations[i].description;
        if (representations[i].isText) {
            // Text comes with its terminating NUL.
            representation.text.assign(buffers[i].data(),
                                       strnlen(buffers[i].data(), buffers[i].size()));
        }
        out.push_back(std::move(representation));
    }
    return out;
}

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
    auto statistics = read_statistics(device, calls, info);
    if (!statistics) return statistics.error();
    out.statistics = std::move(statistics).value();
    auto representations = read_representations(device, calls, info);
    if (!representations) return representations.error();
    out.representations = std::move(representations).value();
    return out;
}

// The first adapter that offers pipeline executable properties, on an instance of Vulkan 1.1
// at least.
Result<Adapter> find_inspectable_adapter() {
    AdapterInventory inventory = enumerate_adapters();
    if (!inventory.instance) return Error{inventory.instance_error};
    if (inventory.instance->api_version() < VK_API_VERSION_1_1) {
        return Error{"the Vulkan loader offers only Vulkan 1.0"};
    }
    for (std::optional<Adapter>& adapter : inventory.adapters) {
        if (offers_device_extension(adapter->state().physical_device,
                                    VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME)) {
            return std::move(*adapter);
        }
    }
    return Error{
        inventory.adapters.empty()
            ? "no Vulkan device"
            : "no Vulkan device offers " VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME};
}

// The device's name and its driver's version text, for the report's heading.
PipelineInspection describe_device(VkPhysicalDevice physical_device) {
    PipelineInspection inspection;
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    inspection.device_name = properties.deviceName;
    inspection.device_id = properties.deviceID;
    if (offers_device_extension(physical_device, VK_KHR_DRIVER_PROPERTIES_EXTENSION_NAME)) {
        inspection.driver_info =
            chained_properties<VkPhysicalDeviceDriverProperties>(
                physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DRIVER_PROPERTIES)
                .driverInfo;
    }
    return inspection;
}

// A device like a miner's card, with pipeline executable information turned on, and the
// control of subgroup sizes when one is required. Its queue is never used: nothing is submitted.
Result<Device> create_inspection_device(const Adapter::State& adapter, const ChosenModule& module,
                                        bool subgroup_size_control) {
    const auto family = compute_queue_family(adapter.physical_device);
    if (!family) return Error{"no queue family with compute support"};
    if (subgroup_size_control &&
        !offers_device_extension(adapter.physical_device,
                                 VK_EXT_SUBGROUP_SIZE_CONTROL_EXTENSION_NAME)) {
        return Error{"the device does not offer " VK_EXT_SUBGROUP_SIZE_CONTROL_EXTENSION_NAME};
    }
    VkPhysicalDeviceSubgroupSizeControlFeaturesEXT size_control{};
    size_control.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SUBGROUP_SIZE_CONTROL_FEATURES_EXT;
    size_control.subgroupSizeControl = VK_TRUE;
    VkPhysicalDevicePipelineExecutablePropertiesFeaturesKHR feature{};
    feature.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PIPELINE_EXECUTABLE_PROPERTIES_FEATURES_KHR;
    feature.pipelineExecutableInfo = VK_TRUE;
    feature.pNext = subgroup_size_control ? &size_control : nullptr;
    const char* const extensions[] = {VK_KHR_PIPELINE_EXECUTABLE_PROPERTIES_EXTENSION_NAME,
                                      VK_EXT_SUBGROUP_SIZE_CONTROL_EXTENSION_NAME};
    return create_compute_device(
        adapter.instance, adapter.physical_device, *family, module,
        DeviceExtensions{std::span(extensions, subgroup_size_control ? 2 : 1), &feature});
}

Result<ExecutableCalls> load_executable_calls(VkDevice device) {
    ExecutableCalls calls;
    calls.properties = reinterpret_cast<PFN_vkGetPipelineExecutablePropertiesKHR>(
        vkGetDeviceProcAddr(device, "vkGetPipelineExecutablePropertiesKHR"));
    calls.statistics = reinterpret_cast<PFN_vkGetPipelineExecutableStatisticsKHR>(
        vkGetDeviceProcAddr(device, "vkGetPipelineExecutableStatisticsKHR"));
    calls.representations = reinterpret_cast<PFN_vkGetPipelineExecutableInternalRepresentationsKHR>(
        vkGetDeviceProcAddr(device, "vkGetPipelineExecutableInternalRepresentationsKHR"));
    if (calls.properties == nullptr || calls.statistics == nullptr ||
        calls.representations == nullptr) {
        return Error{"the device does not export the pipeline executable calls"};
    }
    return calls;
}

// A kernel pipeline built with its statistics and internal representations captured, and the
// layouts it was built with.
struct CapturedPipeline {
    KernelLayouts layouts;
    DeviceObject<VkPipeline> pipeline;
};

Result<CapturedPipeline> build_captured_pipeline(VkDevice device,
                                                 std::span<const std::uint32_t> spirv,
                                                 const SpecializationValues& variant,
                                                 std::uint32_t subgroup_size) {
    VkPipelineShaderStageRequiredSubgroupSizeCreateInfoEXT required{};
    required.sType =
        VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_REQUIRED_SUBGROUP_SIZE_CREATE_INFO_EXT;
    required.requiredSubgroupSize = subgroup_size;
    auto layouts = create_kernel_layouts(device);
    if (!layouts) return layouts.error();
    auto shader_module = create_shader_module(device, spirv);
    if (!shader_module) return shader_module.error();
    auto pipeline = create_kernel_pipeline(
        device, shader_module.value().get(), layouts.value().pipeline.get(), variant,
        VK_PIPELINE_CREATE_CAPTURE_STATISTICS_BIT_KHR |
            VK_PIPELINE_CREATE_CAPTURE_INTERNAL_REPRESENTATIONS_BIT_KHR,
        subgroup_size != 0 ? &required : nullptr);
    if (!pipeline) return pipeline.error();
    return CapturedPipeline{std::move(layouts).value(), std::move(pipeline).value()};
}

// Every executable of the pipeline, with what the driver reports about it.
Result<std::vector<PipelineExecutable>> read_executables(VkDevice device,
                                                         const ExecutableCalls& calls,
                                                         VkPipeline pipeline) {
    VkPipelineInfoKHR pipeline_query{};
    pipeline_query.sType = VK_STRUCTURE_TYPE_PIPELINE_INFO_KHR;
    pipeline_query.pipeline = pipeline;
    auto listed = query_items<VkPipelineExecutablePropertiesKHR>(
        "vkGetPipelineExecutablePropertiesKHR",
        VK_STRUCTURE_TYPE_PIPELINE_EXECUTABLE_PROPERTIES_KHR,
        [&](std::uint32_t* n, VkPipelineExecutablePropertiesKHR* items) {
            return calls.properties(device, &pipeline_query, n, items);
        });
    if (!listed) return listed.error();
    std::vector<PipelineExecutable> executables;
    for (std::uint32_t i = 0; i < listed.value().size(); ++i) {
        auto executable = read_executable(device, calls, pipeline, i, listed.value()[i]);
        if (!executable) return executable.error();
        executables.push_back(std::move(executable).value());
    }
    return executables;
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

Result<PipelineInspection> inspect_kernel_pipeline(const KernelSetup& setup, std::size_t variant,
                                                   std::uint32_t subgroup_size) {
    if (variant >= setup.variants.size()) return Error{"no pipeline " + std::to_string(variant)};
    auto adapter = find_inspectable_adapter();
    if (!adapter) return adapter.error();
    const Adapter::State& adapter_state = adapter.value().state();

    PipelineInspection inspection = describe_device(adapter_state.physical_device);
    const ChosenModule module =
        choose_module(adapter_state.physical_device, adapter_state.profile, setup);
    inspection.int16_module = module.needs_int16;
    inspection.module_name = kernel_module_name(module.kind);

    auto device = create_inspection_device(adapter_state, module, subgroup_size != 0);
    if (!device) return device.error();
    const VkDevice device_handle = device.value().handle();
    auto calls = load_executable_calls(device_handle);
    if (!calls) return calls.error();
    auto built = build_captured_pipeline(device_handle, module.spirv, setup.variants[variant],
                                         subgroup_size);
    if (!built) return built.error();
    auto executables = read_executables(device_handle, calls.value(), built.value().pipeline.get());
    if (!executables) return executables.error();
    inspection.executables = std::move(executables).value();
    return inspection;
}

}  // namespace vl::gpu
