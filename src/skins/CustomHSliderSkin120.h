/*
 * Binds the slider skin and its data tip to density 120; all behaviour comes from the two base
 * classes.
 */
#pragma once

#include "skins/CustomHSliderSkin.h"

namespace skins {

class CustomHSliderSkin120InnerClass0 : public CustomHSliderSkinInnerClass0
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin120InnerClass0(QObject *parent = nullptr) : CustomHSliderSkinInnerClass0(120, parent) {}
};

class CustomHSliderSkin120 : public CustomHSliderSkin
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin120(QObject *parent = nullptr) : CustomHSliderSkin(120, parent) {}

protected:
    CustomHSliderSkinInnerClass0 *nouveauDataTip(QObject *parent) const override
    {
        // dataTip() passes its host, or the skin when there is none, as the parent owning the tip.
        return new CustomHSliderSkin120InnerClass0(parent);
    }
};

} // namespace skins
