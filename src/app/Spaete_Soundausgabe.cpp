#include "Spaete_Soundausgabe.h"

#include <utility>

Spaete_Soundausgabe::Spaete_Soundausgabe(Hersteller hersteller)
    : hersteller_(std::move(hersteller)) {}

Spaete_Soundausgabe::~Spaete_Soundausgabe() {
    if (faden_.joinable()) faden_.join();
}

void Spaete_Soundausgabe::anlegen() {
    if (faden_.joinable() || !hersteller_) return;
    faden_ = std::thread([this] {
        ausgabe_ = hersteller_();
        bereit_.store(ausgabe_.get(), std::memory_order_release);
    });
}

void Spaete_Soundausgabe::abspielen(int n, std::uint16_t stufe) {
    if (Soundausgabe* ausgabe = bereit_.load(std::memory_order_acquire)) {
        ausgabe->abspielen(n, stufe);
    }
}

void Spaete_Soundausgabe::Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) {
    if (Soundausgabe* ausgabe = bereit_.load(std::memory_order_acquire)) {
        ausgabe->Wagenruecklauf_abspielen(wegstufe, stufe);
    }
}
