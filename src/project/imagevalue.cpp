#include "imagevalue.h"

#include "image/programimage.h"
#include "params/valuetext.h"

ImageValue imageValue(const ParamInfo &param, const QByteArray &image, quint32 imageBase)
{
    if (valueFormOf(param) == ValueForm::Unsupported)
        return ImageValue{ImageValueProblem::NotEditable, 0};
    if (param.size != 1 && param.size != 2 && param.size != 4)
        return ImageValue{ImageValueProblem::UnreadableSize, 0};
    const quint32 offset = paramOffset(param.address, imageBase);
    if (qint64(offset) + param.size > image.size())
        return ImageValue{ImageValueProblem::OutsideImage, 0};
    quint32 bits = 0;
    for (int k = param.size - 1; k >= 0; --k)
        bits = bits << 8 | quint8(image.at(int(offset) + k));
    const quint32 maximum = typeMaximum(valueTypeOf(param));
    if (maximum != 0 && bits > maximum)
        return ImageValue{ImageValueProblem::WiderThanType, 0};
    return ImageValue{ImageValueProblem::None, bits};
}
