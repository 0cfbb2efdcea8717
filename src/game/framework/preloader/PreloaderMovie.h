#pragma once
// The preloader: its frames show the loading progress (the first 0 %, the
// last 100 %); once everything is loaded it plays the logo and reports when
// the logo has finished.
#include <memory>
#include <string>

#include "framework/model/SizeData.h"
#include "framework/preloader/LoadingContent.h"
#include "platform/Clip.h"
#include "platform/Signal.h"

class Pallmoth;

class PreloaderMovie : public platform::Clip {
public:
    inline static const std::string EVENT_LOADED = "loaded";
    inline static const std::string BACKGROUND_NAME = "back_mc";
    inline static const std::string LOGO_NAME = "logo";

    // The art holds back_mc and the logo; without a symbol (tests) the
    // caller sets them.
    explicit PreloaderMovie(std::string name = "", const platform::Symbol* symbol = nullptr,
                            LoadingContent* content = nullptr, bool halfway = false);
    ~PreloaderMovie() override;

    // Binds the art children: back_mc and the logo.
    void bindArt();
    void setBackground(platform::Clip* back) { _back = back; }
    void setLogo(Pallmoth* logo);
    Pallmoth* logo() const { return _logo; }
    platform::Clip* background() const { return _back; }

    // Sizes and places back_mc to cover the screen and 100 units more.
    void setDimensions(const SizeData& sizeData);
    void setMovieToPreload(LoadingContent* content) { _content = content; }
    // Throws "Movie to preload shouldn't be null!" without a content.
    void start();
    // Shows the frame of the percentage; finishes nothing.
    void updatePercentage(double percent);

    unsigned percentLoaded() const { return _percentLoaded; }

    platform::Signal<> signalOnLoaded;
    platform::Signal<> signalOnAnimationFinished;
    // Named events of the platform kind ("loaded").
    platform::Signal<const std::string&> signalOnEvent;

private:
    void onProgress();
    void onLogoFinished();
    void showFrameFor(double percent);

    LoadingContent* _content;
    bool _halfway;
    bool _listening = false;
    unsigned _percentLoaded = 0;
    platform::Clip* _back = nullptr;
    Pallmoth* _logo = nullptr;
    // back_mc's picture stretched to its size.
    std::unique_ptr<platform::Symbol> _backSymbol;
};
