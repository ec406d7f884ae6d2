#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "Tonmodul.h"

namespace {
// The folder of the module this function lies in, with a trailing "/".
std::string Eigener_Ordner() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&Tonmodul_laden), &info) == 0 || !info.dli_fname) {
        return {};
    }
    const std::string pfad = info.dli_fname;
    const auto letzter = pfad.rfind('/');
    return letzter == std::string::npos ? std::string() : pfad.substr(0, letzter + 1);
}
}  // namespace

std::unique_ptr<Soundausgabe> Tonmodul_laden() {
    using Anlegen = Soundausgabe* (*)();
    const std::string pfad = Eigener_Ordner() + "pc-tastrolix-ton.so";
    // Never unloaded: the player's code lives in it until the program ends.
    void* modul = ::dlopen(pfad.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto anlegen =
        modul ? reinterpret_cast<Anlegen>(::dlsym(modul, "Tastrolix_Soundspieler_anlegen"))
              : nullptr;
    if (!anlegen) {
        const char* grund = ::dlerror();
        std::fprintf(stderr,
                     "PC-Tastrolix: Ohne Klang, denn die Datei pc-tastrolix-ton.so fehlt oder ist "
                     "beschädigt (%s).\n",
                     grund ? grund : pfad.c_str());
        return nullptr;
    }
    return std::unique_ptr<Soundausgabe>(anlegen());
}
