<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CompareDialog</name>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>在表格视图中把此文件的值列为参考值</source>
        <translation>List this file&apos;s values as the reference in the table view</translation>
    </message>
    <message>
        <source>比较: </source>
        <translation>Compare: </translation>
    </message>
    <message>
        <source>本项目: %1
比较文件: %2</source>
        <translation>This project: %1
Compared file: %2</translation>
    </message>
    <message>
        <source>比较了 %1 个参数, %2 个值不同</source>
        <translation>%1 parameters compared, %2 values differ</translation>
    </message>
    <message>
        <source>, %1 个无法比较</source>
        <translation>, %1 not comparable</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>变量@地址</source>
        <translation>Variable@Address</translation>
    </message>
    <message>
        <source>本项目 (%1)</source>
        <translation>This Project (%1)</translation>
    </message>
    <message>
        <source>比较文件 (%1)</source>
        <translation>Compared File (%1)</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>采用所选值</source>
        <translation>Take Chosen Values</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>bin file(*.bin)</source>
        <translation>bin file(*.bin)</translation>
    </message>
    <message>
        <source>Torvane 1.0</source>
        <translation>Torvane 1.0</translation>
    </message>
    <message>
        <source>新建
项目</source>
        <translation>New
Project</translation>
    </message>
    <message>
        <source>打开
程序</source>
        <translation>Open
Program</translation>
    </message>
    <message>
        <source>打开
参数</source>
        <translation>Open
Config</translation>
    </message>
    <message>
        <source>保存
程序</source>
        <translation>Save
Program</translation>
    </message>
    <message>
        <source>保存
参数</source>
        <translation>Save
Config</translation>
    </message>
    <message>
        <source>立即
烧写</source>
        <translation>Auto
Program</translation>
    </message>
    <message>
        <source>参考文件...</source>
        <translation>Reference...</translation>
    </message>
    <message>
        <source>把另一个参数文件或程序文件的值列为参考值</source>
        <translation>List the values of another parameter file or program file as the reference</translation>
    </message>
    <message>
        <source>清除参考</source>
        <translation>Clear Reference</translation>
    </message>
    <message>
        <source>只看与参考不同</source>
        <translation>Differing from reference only</translation>
    </message>
    <message>
        <source>表格视图</source>
        <translation>Table View</translation>
    </message>
    <message>
        <source>在一张表格中显示全部参数</source>
        <translation>Show every parameter in one table</translation>
    </message>
    <message>
        <source>参考文件</source>
        <translation>Reference File</translation>
    </message>
    <message>
        <source>不能设为参考: </source>
        <translation>Cannot be the reference: </translation>
    </message>
    <message>
        <source>设为参考</source>
        <translation>Set as Reference</translation>
    </message>
    <message>
        <source>没有匹配的参数</source>
        <translation>No parameter matches</translation>
    </message>
</context>
<context>
    <name>OptionValue</name>
    <message>
        <source>不在选项中</source>
        <translation>not an option</translation>
    </message>
</context>
<context>
    <name>ProjectTableModel</name>
    <message>
        <source> (不在选项中)</source>
        <translation> (not an option)</translation>
    </message>
    <message>
        <source>类型不支持</source>
        <translation>Type not supported</translation>
    </message>
    <message>
        <source>sizeof 不是 1, 2 或 4</source>
        <translation>sizeof is not 1, 2 or 4</translation>
    </message>
    <message>
        <source>超出程序文件的范围</source>
        <translation>Beyond the end of the program file</translation>
    </message>
    <message>
        <source>超出类型的范围</source>
        <translation>Does not fit the type</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>载入值</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>程序中的值</source>
        <translation>In Program</translation>
    </message>
    <message>
        <source>参考值</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>标签页</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>程序中的值: %1</source>
        <translation>In the program: %1</translation>
    </message>
    <message>
        <source>无 (%1)</source>
        <translation>None (%1)</translation>
    </message>
    <message>
        <source>参考值: %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>没有标签页列出此参数: 不会被保存</source>
        <translation>No tab lists this parameter: it is never saved</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>param_count配置错误，ini文件不完整</source>
        <translation>param_count is wrong: the ini file is incomplete</translation>
    </message>
    <message>
        <source>参数个数不同: 本项目 %1 个, 参考文件 %2 个</source>
        <translation>Another number of parameters: %1 in this project, %2 in the reference file</translation>
    </message>
    <message>
        <source>参数 %1 (%2) 的变量不同: 本项目 %3, 参考文件 %4</source>
        <translation>Parameter %1 (%2) has another variable: %3 in this project, %4 in the reference file</translation>
    </message>
    <message>
        <source>程序文件中读不到本项目的任何参数值</source>
        <translation>The program file holds none of this project&apos;s values</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>查找参数: 名称、变量、地址或说明 (Ctrl+F, 回车/F3 下一个)</source>
        <translation>Find a parameter: name, variable, address or description (Ctrl+F, Enter/F3 next)</translation>
    </message>
    <message>
        <source>只看已修改</source>
        <translation>Changed only</translation>
    </message>
</context>
</TS>
