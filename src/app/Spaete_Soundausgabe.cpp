#include "Spaete_Soundausgabe.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct Spaete_Soundausgabe::Werkstatt {
    Hersteller hersteller;
    // Played through from the main thread; set once the output is made, cleared when it closes.
    std::atomic<Soundausgabe*> bereit{nullptr};

    std::mutex sperre;
    std::condition_variable gewechselt;
    bool begonnen = false;     // a thread makes the output
    bool zu = false;           // the output is to be closed
    bool geschlossen = false;  // nothing of the output is left
    std::unique_ptr<Soundausgabe> ausgabe;

    void Geschlossen_melden() {
        const std::lock_guard<std::mutex> halten(sperre);
        geschlossen = true;
        gewechselt.notify_all();
    }
};

Spaete_Soundausgabe::Spaete_Soundausgabe(Hersteller hersteller)
    : werkstatt_(std::make_shared<Werkstatt>()) {
    werkstatt_->hersteller = std::move(hersteller);
}

Spaete_Soundausgabe::~Spaete_Soundausgabe() {
    schliessen(Schlussfrist);
}

void Spaete_Soundausgabe::anlegen() {
    {
        const std::lock_guard<std::mutex> halten(werkstatt_->sperre);
        if (werkstatt_->begonnen || werkstatt_->zu || !werkstatt_->hersteller) return;
        werkstatt_->begonnen = true;
    }
    std::thread([w = werkstatt_] {
        std::unique_ptr<Soundausgabe> ausgabe = w->hersteller();
        std::unique_lock<std::mutex> halten(w->sperre);
        if (w->zu) {
            // Closed while it was being made: it goes again on this thread.
            halten.unlock();
            ausgabe.reset();
            w->Geschlossen_melden();
            return;
        }
        w->ausgabe = std::move(ausgabe);
        w->bereit.store(w->ausgabe.get(), std::memory_order_release);
    }).detach();
}

bool Spaete_Soundausgabe::bereit() const {
    return werkstatt_->bereit.load(std::memory_order_acquire) != nullptr;
}

bool Spaete_Soundausgabe::schliessen(std::chrono::milliseconds frist) {
    Werkstatt& w = *werkstatt_;
    std::unique_lock<std::mutex> halten(w.sperre);
    if (!w.zu) {
        w.zu = true;
        // Sounds are asked for on this thread only: none is being handed over now.
        w.bereit.store(nullptr, std::memory_order_release);
        if (!w.begonnen) {
            w.geschlossen = true;
        } else if (w.ausgabe) {
            std::thread([w = werkstatt_, ausgabe = std::move(w.ausgabe)]() mutable {
                ausgabe.reset();
                w->Geschlossen_melden();
            }).detach();
        }
        // Otherwise the thread that makes it closes it as soon as it is made.
    }
    return w.gewechselt.wait_for(halten, frist, [&w] { return w.geschlossen; });
}

void Spaete_Soundausgabe::abspielen(int n, std::uint16_t stufe) {
    if (Soundausgabe* ausgabe = werkstatt_->bereit.load(std::memory_order_acquire)) {
        ausgabe->abspielen(n, stufe);
    }
}

void Spaete_Soundausgabe::Wagenruecklauf_abspielen(int wegstufe, std::uint16_t stufe) {
    if (Soundausgabe* ausgabe = werkstatt_->bereit.load(std::memory_order_acquire)) {
        ausgabe->Wagenruecklauf_abspielen(wegstufe, stufe);
    }
}
