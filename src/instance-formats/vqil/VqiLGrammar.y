/* The second stretch of a VqiL document: quadratic terms, expressions, time domain, end tags. */

%require "3.8"
%language "c++"
%define api.namespace {vq}
%define api.parser.class {VqiLGrammar}
%define api.value.type variant
%define parse.error verbose
%locations
%define api.location.type {TokenLocation}

%code requires {
#include <string>

#include "VqUtils/Scanning.h"
#include "instance-formats/vqil/NonlinearActions.h"
#include "instance-formats/vqil/TimeDomainActions.h"
#include "instance-formats/vqil/VqiLParserData.h"
}

%parse-param {VqiLParserData& data} {QuadraticActions& quadratic} {ExpressionActions& expressions}
%parse-param {TimeDomainActions& timeDomain}

%code provides {
int vqillex(vq::VqiLGrammar::value_type* value, vq::VqiLGrammar::location_type* location,
            void* scanner);
}

%code {
#define yylex(value, location) \
  (data.checkStackDepth(yystack_.size()), vqillex(value, location, data.scanner.get()))
// The scanner keeps no locations, so a rule has none to work out.
#define YYLLOC_DEFAULT(Current, Rhs, N) static_cast<void>(0)
}

/* Syntax errors list the expected tokens in this order. */
%token END 0 "$end"
%token <char> QUOTE
%token <std::string> ATTRIBUTETEXT
%token <double> INTEGER /* fits an int; as a double it keeps the sign of -0 */
%token <double> DOUBLE
%token VQILEND INSTANCEDATAEND INSTANCEDATASTARTEND VALUEATT NUMBEROFNONLINEAREXPRESSIONS
%token IDXONEATT IDXTWOATT COEFATT IDATT TIMESSTART TIMESEND NUMBERSTART NUMBEREND
%token NUMBEROFQTERMSATT IDXATT TYPEATT QTERMSTART QTERMEND
%token QUADRATICCOEFFICIENTSSTART QUADRATICCOEFFICIENTSEND
%token NONLINEAREXPRESSIONSSTART NONLINEAREXPRESSIONSEND NLSTART NLEND
%token POWERSTART POWEREND PLUSSTART PLUSEND MINUSSTART MINUSEND DIVIDESTART DIVIDEEND
%token LNSTART LNEND SQRTSTART SQRTEND SUMSTART SUMEND PRODUCTSTART PRODUCTEND ENDOFELEMENT
%token EXPSTART EXPEND NEGATESTART NEGATEEND IFSTART IFEND SQUARESTART SQUAREEND
%token COSSTART COSEND SINSTART SINEND GREATERTHAN VARIABLESTART VARIABLEEND ABSSTART ABSEND
%token ERFSTART ERFEND MAXSTART MAXEND ALLDIFFSTART ALLDIFFEND MINSTART MINEND
%token ESTART EEND PISTART PIEND TIMEDOMAINSTART TIMEDOMAINEND STAGESSTART STAGESEND
%token STAGESTART STAGEEND NAMEATT NUMBEROFSTAGESATT HORIZONATT STARTATT
%token VARIABLESSTART CONSTRAINTSSTART OBJECTIVESSTART VARIABLESEND CONSTRAINTSEND OBJECTIVESEND
%token NUMBEROFVARIABLESATT NUMBEROFCONSTRAINTSATT NUMBEROFOBJECTIVESATT STARTIDXATT
%token VARSTART VAREND CONSTART CONEND OBJSTART OBJEND INTERVALSTART INTERVALEND

%nterm <int> integer stageInteger nodes
%nterm <double> real integerOrReal

%%

vqildoc: quadraticCoefficients nonlinearExpressions timeDomain instanceDataEnd VQILEND;

instanceDataEnd: INSTANCEDATASTARTEND | INSTANCEDATAEND;

/* ---- Attribute values ---- */

integer: QUOTE INTEGER QUOTE       { data.checkQuotes($1, $3); $$ = static_cast<int>($2); };
real: QUOTE DOUBLE QUOTE           { data.checkQuotes($1, $3); $$ = $2; };
stageInteger: QUOTE INTEGER QUOTE  { $$ = static_cast<int>($2); };

integerOrReal
  : QUOTE INTEGER QUOTE  { data.checkQuotes($1, $3); $$ = $2; }
  | real
  ;

/* ---- Quadratic coefficients ---- */

quadraticCoefficients
  : %empty
  | QUADRATICCOEFFICIENTSSTART NUMBEROFQTERMSATT integer  { quadratic.declare($3); }
    GREATERTHAN qTerms QUADRATICCOEFFICIENTSEND           { quadratic.finish(); }
  ;

qTerms: qTerm | qTerms qTerm;

qTerm
  : QTERMSTART                { quadratic.beginTerm(); }
    qTermAttributes qTermEnd  { quadratic.endTerm(); }
  ;

qTermAttributes
  : %empty
  | qTermAttributes IDXATT integer         { quadratic.setIdx($3); }
  | qTermAttributes IDXONEATT integer      { quadratic.setIdxOne($3); }
  | qTermAttributes IDXTWOATT integer      { quadratic.setIdxTwo($3); }
  | qTermAttributes COEFATT integerOrReal  { quadratic.setCoef($3); }
  ;

qTermEnd: ENDOFELEMENT | GREATERTHAN QTERMEND;

/* ---- Nonlinear expressions ---- */

nonlinearExpressions
  : %empty
  | NONLINEAREXPRESSIONSSTART NUMBEROFNONLINEAREXPRESSIONS integer  { expressions.declare($3); }
    GREATERTHAN nls NONLINEAREXPRESSIONSEND                         { expressions.finish(); }
  ;

nls: %empty | nls nl;

nl
  : NLSTART IDXATT integer  { expressions.beginNl($3); }
    GREATERTHAN node NLEND  { expressions.endNl(); }
  ;

nodes
  : node        { $$ = 1; }
  | nodes node  { $$ = $1 + 1; }
  ;

node
  : number
  | variable
  | ESTART eEnd                      { expressions.addNode(NodeKind::e, 0); }
  | PISTART piEnd                    { expressions.addNode(NodeKind::pi, 0); }
  | NEGATESTART node NEGATEEND       { expressions.addNode(NodeKind::negate, 1); }
  | ABSSTART node ABSEND             { expressions.addNode(NodeKind::abs, 1); }
  | SQUARESTART node SQUAREEND       { expressions.addNode(NodeKind::square, 1); }
  | SQRTSTART node SQRTEND           { expressions.addNode(NodeKind::sqrt, 1); }
  | LNSTART node LNEND               { expressions.addNode(NodeKind::ln, 1); }
  | EXPSTART node EXPEND             { expressions.addNode(NodeKind::exp, 1); }
  | SINSTART node SINEND             { expressions.addNode(NodeKind::sin, 1); }
  | COSSTART node COSEND             { expressions.addNode(NodeKind::cos, 1); }
  | ERFSTART node ERFEND             { expressions.addNode(NodeKind::erf, 1); }
  | PLUSSTART node node PLUSEND      { expressions.addNode(NodeKind::plus, 2); }
  | MINUSSTART node node MINUSEND    { expressions.addNode(NodeKind::minus, 2); }
  | TIMESSTART node node TIMESEND    { expressions.addNode(NodeKind::times, 2); }
  | DIVIDESTART node node DIVIDEEND  { expressions.addNode(NodeKind::divide, 2); }
  | POWERSTART node node POWEREND    { expressions.addNode(NodeKind::power, 2); }
  | IFSTART node node node IFEND     { expressions.addNode(NodeKind::ifThenElse, 3); }
  | SUMSTART nodes SUMEND            { expressions.addNode(NodeKind::sum, $2); }
  | PRODUCTSTART nodes PRODUCTEND    { expressions.addNode(NodeKind::product, $2); }
  | MINSTART nodes MINEND            { expressions.addNode(NodeKind::min, $2); }
  | MAXSTART nodes MAXEND            { expressions.addNode(NodeKind::max, $2); }
  | ALLDIFFSTART nodes ALLDIFFEND    { expressions.addNode(NodeKind::allDiff, $2); }
  ;

eEnd: ENDOFELEMENT | GREATERTHAN EEND;
piEnd: ENDOFELEMENT | GREATERTHAN PIEND;

number: numberTag ENDOFELEMENT | numberTag GREATERTHAN NUMBEREND;

numberTag
  : NUMBERSTART                            { expressions.addNumber(); }
  | numberTag VALUEATT integerOrReal       { expressions.setNumberValue($3); }
  | numberTag TYPEATT ATTRIBUTETEXT QUOTE  { expressions.setNumberType($3); }
  | numberTag IDATT ATTRIBUTETEXT QUOTE    { expressions.setNumberId($3); }
  ;

variable
  : variableTag ENDOFELEMENT                  { expressions.endVariable(0); }
  | variableTag GREATERTHAN VARIABLEEND       { expressions.endVariable(0); }
  | variableTag GREATERTHAN node VARIABLEEND  { expressions.endVariable(1); }
  ;

variableTag
  : VARIABLESTART                      { expressions.addVariable(); }
  | variableTag IDXATT integer         { expressions.setVariableIdx($3); }
  | variableTag COEFATT integerOrReal  { expressions.setVariableCoef($3); }
  ;

/* ---- Time domain ---- */

timeDomain
  : %empty
  | TIMEDOMAINSTART { timeDomain.begin(); } timeDomainContent
  ;

timeDomainContent
  : ENDOFELEMENT
  | GREATERTHAN TIMEDOMAINEND
  | GREATERTHAN stages TIMEDOMAINEND
  | GREATERTHAN interval TIMEDOMAINEND
  ;

stages
  : STAGESSTART NUMBEROFSTAGESATT integer  { timeDomain.beginStages($3); }
    GREATERTHAN stageList STAGESEND        { timeDomain.endStages(); }
  ;

stageList: stage | stageList stage;

stage
  : STAGESTART              { timeDomain.beginStage(); }
    stageName stageContent  { timeDomain.endStage(); }
  ;

stageName
  : %empty
  | NAMEATT ATTRIBUTETEXT QUOTE  { timeDomain.setStageName($2); }
  ;

stageContent
  : ENDOFELEMENT
  | GREATERTHAN stageVariables stageConstraints stageObjectives STAGEEND
  ;

stageVariables
  : %empty
  | variablesTag variablesEnd                   { timeDomain.variables.endWithoutMembers(); }
  | variablesTag GREATERTHAN vars VARIABLESEND  { timeDomain.variables.endWithMembers(); }
  ;

variablesTag
  : VARIABLESSTART                                  { timeDomain.variables.begin(); }
  | variablesTag NUMBEROFVARIABLESATT stageInteger  { timeDomain.variables.setCount($3); }
  | variablesTag STARTIDXATT stageInteger           { timeDomain.variables.setStartIdx($3); }
  ;

variablesEnd: ENDOFELEMENT | GREATERTHAN VARIABLESEND;
vars: var | vars var;
var: VARSTART IDXATT stageInteger { timeDomain.variables.addMember($3); } varEnd;
varEnd: ENDOFELEMENT | GREATERTHAN VAREND;

stageConstraints
  : %empty
  | constraintsTag constraintsEnd                   { timeDomain.constraints.endWithoutMembers(); }
  | constraintsTag GREATERTHAN cons CONSTRAINTSEND  { timeDomain.constraints.endWithMembers(); }
  ;

constraintsTag
  : CONSTRAINTSSTART                                    { timeDomain.constraints.begin(); }
  | constraintsTag NUMBEROFCONSTRAINTSATT stageInteger  { timeDomain.constraints.setCount($3); }
  | constraintsTag STARTIDXATT stageInteger             { timeDomain.constraints.setStartIdx($3); }
  ;

constraintsEnd: ENDOFELEMENT | GREATERTHAN CONSTRAINTSEND;
cons: con | cons con;
con: CONSTART IDXATT stageInteger { timeDomain.constraints.addMember($3); } conEnd;
conEnd: ENDOFELEMENT | GREATERTHAN CONEND;

stageObjectives
  : %empty
  | objectivesTag objectivesEnd                   { timeDomain.objectives.endWithoutMembers(); }
  | objectivesTag GREATERTHAN objs OBJECTIVESEND  { timeDomain.objectives.endWithMembers(); }
  ;

objectivesTag
  : OBJECTIVESSTART                                   { timeDomain.objectives.begin(); }
  | objectivesTag NUMBEROFOBJECTIVESATT stageInteger  { timeDomain.objectives.setCount($3); }
  | objectivesTag STARTIDXATT stageInteger            { timeDomain.objectives.setStartIdx($3); }
  ;

objectivesEnd: ENDOFELEMENT | GREATERTHAN OBJECTIVESEND;
objs: obj | objs obj;
obj: OBJSTART IDXATT stageInteger { timeDomain.objectives.addMember($3); } objEnd;
objEnd: ENDOFELEMENT | GREATERTHAN OBJEND;

interval: intervalTag intervalEnd  { timeDomain.endInterval(); };

intervalTag
  : INTERVALSTART                { timeDomain.beginInterval(); }
  | intervalTag HORIZONATT real  { timeDomain.noteIntervalHorizon(); }
  | intervalTag STARTATT real    { timeDomain.noteIntervalStart(); }
  ;

intervalEnd: ENDOFELEMENT | GREATERTHAN INTERVALEND;

%%

void vq::VqiLGrammar::error(const location_type&, const std::string& message) {
  vqilerror(data, message);
}

int vq::vqilparse(VqInstance& instance, VqiLParserData& data) {
  QuadraticActions quadratic(*instance.instanceData, data);
  ExpressionActions expressions(*instance.instanceData, data);
  TimeDomainActions timeDomain(*instance.instanceData, data);
  return VqiLGrammar(data, quadratic, expressions, timeDomain).parse();
}
