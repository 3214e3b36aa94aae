// The module that takes the pictures away, loaded on the first copy, save or
// print.
#include "picture_actions.h"
#include "pictures.h"

extern "C" Q_DECL_EXPORT const PictureActions* fourier_picture_actions_3()
{
    static constexpr PictureActions actions{&copyPicture, &savePictureAs, &printPicture};
    return &actions;
}
