#include "gpu/kernel_pipelines.h"

#include <string>
#include <utility>

#include "gpu/kernel_module.h"
#include "gpu/object_names.h"

namespace vl::gpu {

Result<KernelPipelines> KernelPipelines::create(const Device& device, const KernelSetup& setup,
                                                std::span<const std::uint32_t> spirv) {
    KernelPipelines made;
    auto layouts = create_kernel_layouts(device.handle());
    if (!layouts) return layouts.error();
    made.set_layout = std::move(layouts.value().set);
    made.layout = std::move(layouts.value().pipeline);

    auto module = create_shader_module(device.handle(), spirv);
    if (!module) return module.error();
    const std::string label(setup.kernel_label);
    name_object(device, VK_OBJECT_TYPE_SHADER_MODULE, handle_bits(module.value().get()),
                label.c_str());
    for (const SpecializationValues& variant : setup.variants) {
        auto pipeline = create_kernel_pipeline(device.handle(), module.value().get(),
                                               made.layout.get(), variant);
        if (!pipeline) return pipeline.error();
        name_object(device, VK_OBJECT_TYPE_PIPELINE, handle_bits(pipeline.value().get()),
                    label.c_str());
        made.pipelines.push_back(std::move(pipeline).value());
    }
    return made;
}

}  // namespace vl::gpu
