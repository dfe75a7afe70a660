/*
 * Gives the slider skin and its data tip density 240, with measuring and states left to the base
 * classes.
 */
#pragma once

#include "skins/CustomHSliderSkin.h"

namespace skins {

class CustomHSliderSkin240InnerClass0 : public CustomHSliderSkinInnerClass0
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin240InnerClass0(QObject *parent = nullptr) : CustomHSliderSkinInnerClass0(240, parent) {}
};

class CustomHSliderSkin240 : public CustomHSliderSkin
{
    Q_OBJECT
public:
    explicit CustomHSliderSkin240(QObject *parent = nullptr) : CustomHSliderSkin(240, parent) {}

protected:
    CustomHSliderSkinInnerClass0 *nouveauDataTip(QObject *parent) const override
    {
        // The tip must be of the same density as the skin; the parent passed in owns it.
        return new CustomHSliderSkin240InnerClass0(parent);
    }
};

} // namespace skins
