#include "platform/render/renderer_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(RendererChoice, OnlyARendererWithAGpuBehindItDrawsTheFrames) {
    struct Case {
        RendererFacts renderer;
        bool gpu;
    };
    const Case cases[] = {
        // Mesa's software rasterisers, as a virtual display or a machine without a GPU offers them.
        {{"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false},
        {{"opengles2", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, false},
        {{"opengl", false, "Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)"}, false},
        {{"opengl", false, "softpipe"}, false},
        {{"opengl", false, "Gallium 0.4 on softpipe"}, false},
        {{"opengl", false, "Mesa X11 swrast"}, false},
        {{"opengl", false, "Software Rasterizer"}, false},
        {{"opengl", false, "zink (llvmpipe (LLVM 15.0.6, 256 bits))"}, false},
        {{"opengl", false, "LLVMPIPE"}, false},
        // SDL's own software renderer, however it is reported.
        {{"software", true, ""}, false},
        {{"software", false, ""}, false},
        {{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
        // GPUs, a virtual machine's host GPU among them, and a browser's WebGL.
        {{"opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, true},
        {{"opengl", false, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)"}, true},
        {{"opengl", false, "NVIDIA GeForce RTX 3060/PCIe/SSE2"}, true},
        {{"opengl", false, "virgl (Mesa Intel(R) UHD Graphics 620)"}, true},
        {{"opengles2", false, "WebKit WebGL"}, true},
        {{"opengles2", false, "ANGLE (Intel, Intel(R) UHD Graphics 620 Direct3D11 vs_5_0 ps_5_0)"}, true},
        // No string to read: the renderer's word stands.
        {{"opengl", false, ""}, true},
        {{"direct3d11", false, ""}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererHasGpu(c.renderer), c.gpu) << c.renderer.name << " / " << c.renderer.glRenderer;
}

TEST(RendererChoice, AnXServerWithoutDirectRenderingHasOnlySoftwareGl) {
    struct Case {
        std::vector<std::string_view> extensions;
        bool mayHaveGpu;
    };
    const Case cases[] = {
        // A virtual display (Xvfb) and a remote one offer GLX but no direct rendering.
        {{"BIG-REQUESTS", "GLX", "MIT-SHM", "RANDR", "RENDER", "XFIXES", "XInputExtension"}, false},
        {{}, false},
        {{"DRI2", "GLX", "MIT-SHM"}, true},
        {{"BIG-REQUESTS", "DRI3", "GLX", "Present"}, true},
        {{"GLX", "NV-CONTROL", "NV-GLX"}, true},
        // Only whole names count.
        {{"DRI", "XDRI3", "NV-GLX-TEST"}, false},
    };
    for (const Case& c : cases) {
        std::string names;
        for (std::string_view e : c.extensions) names += std::string(e) + " ";
        EXPECT_EQ(X11MayHaveGpu(c.extensions), c.mayHaveGpu) << names;
    }
}
