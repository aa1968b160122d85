// Opens the main window, runs the example through the real button and saves
// what the window's client area shows on the screen to a PNG file.
// Usage: wiekola-screenshot [output.png]

#include "program1/program1.h"
#include "program1/start_window.h"
#include "vcl/application.h"
#include "vcl/win32/win32.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void handleEvents()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data)
{
    put32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

// A PNG of 8-bit RGB rows, its image data in stored (uncompressed) deflate
// blocks: no compression library needed.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgbRows)
{
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", header);

    std::vector<std::uint8_t> z{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::size_t pos = 0; pos < rgbRows.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, rgbRows.size() - pos);
        const bool last = pos + n == rgbRows.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        for (std::size_t i = pos; i < pos + n; ++i) {
            a = (a + rgbRows[i]) % 65521u;
            b = (b + a) % 65521u;
            z.push_back(rgbRows[i]);
        }
        pos += n;
        if (last)
            break;
    }
    put32(z, (b << 16) | a);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string output = argc > 1 ? argv[1] : "wiekola.png";
    vcl::TApplication application;
    program1::startWindow(application);
    Form1->Show();
    handleEvents();

    Form1->dochod_brutto->SetText("4000");
    Form1->lata_policja->SetText("20");
    const HWND button = static_cast<vcl::win32::Win32ControlPeer&>(Form1->obliczenia->peer()).handle();
    SendMessageW(button, BM_CLICK, 0, 0);
    for (int i = 0; i < 20; ++i) {
        handleEvents();
        Sleep(25);
    }

    // A window system may take a moment to map the window.
    const HWND window = vcl::win32::formHandle(Form1->peer());
    for (int i = 0; i < 200 && (Form1->ClientWidth() == 0 || !IsWindowVisible(window)); ++i) {
        handleEvents();
        Sleep(25);
    }
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    // What of it lies on the screen: a part beyond the screen's edge has no
    // pixels to copy, and X then gives none of the rest either.
    const int screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int screenTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT screenRect{screenLeft, screenTop, screenLeft + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          screenTop + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    IntersectRect(&r, &r, &screenRect);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            rows.insert(rows.end(), {p[2], p[1], p[0]});
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    const std::vector<std::uint8_t> png = encodePng(width, height, rows);
    std::ofstream file(output, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        std::fprintf(stderr, "wiekola-screenshot: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
