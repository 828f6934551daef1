% =====================================================================
% VALÊNCIA DOS VERBOS (léxico comum a variantes do SV)
%
% valencia(Lema, Quadros): os quadros de complementos de um verbo pleno,
% cada um a lista, na ordem normal, do que o verbo pede depois de si:
%   []                 intransitivo          "o bebê dormiu"
%   [sn]               objeto direto         "ela comeu a maçã"
%   [sp(P)]            objeto preposicionado "eu gosto de café"
%                      ou complemento de lugar "ele mora em São Paulo"
%   [sn, sp(P)]        objeto direto e indireto (P = a ou para) ou
%                      objeto e lugar        "deu o livro à menina",
%                                            "tirou o livro da mochila"
%   [sp(P1), sp(P2)]   dois SPs              "falou com a professora
%                                            sobre a prova"
% P é o lema da preposição. Um verbo que a tabela não traz é
% intransitivo ou tem objeto direto, como na base.
%
% quadro(Lema, Quadro): um quadro do verbo.
% transitivo(Lema): o verbo pode ter objeto direto.
% =====================================================================

quadro(Lema, Quadro) :-
    (   valencia(Lema, Quadros)
    ->  member(Quadro, Quadros)
    ;   member(Quadro, [[], [sn]])
    ).

transitivo(Lema) :-
    quadro(Lema, [sn|_]), !.

% Intransitivos.
valencia(Lema, [[]]) :-
    memberchk(Lema, [dormir, chorar, sorrir, morrer, nascer, cair, latir,
                     chover, nevar, trovejar, acordar, bocejar, brilhar,
                     tossir, espirrar, desmaiar, florescer, crescer,
                     trabalhar, viajar, nadar, funcionar, acontecer,
                     ocorrer, surgir, existir, sobreviver, desaparecer,
                     falecer, sumir, explodir, estrear]).
% Sem complemento ou com o lugar, o tempo ou a pessoa a que se refere.
valencia(Lema, [[], [sp(a)], [sp(para)], [sp(em)]]) :-
    memberchk(Lema, [retornar, aparecer, faltar, sobrar, restar, bastar,
                     caber, pertencer, regressar]).
% Com objeto preposicionado, e talvez sem complemento.
valencia(gostar,    [[sp(de)]]).
valencia(precisar,  [[sp(de)]]).
valencia(depender,  [[sp(de)]]).
valencia(duvidar,   [[sp(de)]]).
valencia(desistir,  [[], [sp(de)]]).
valencia(cuidar,    [[sp(de)]]).
valencia(concordar, [[], [sp(com)]]).
valencia(brincar,   [[], [sp(com)], [sp(de)]]).
valencia(casar,     [[], [sp(com)]]).
valencia(sonhar,    [[], [sp(com)]]).
valencia(acreditar, [[], [sp(em)]]).
valencia(confiar,   [[sp(em)]]).
valencia(pensar,    [[], [sp(em)]]).
valencia(morar,     [[], [sp(em)]]).
valencia(ficar,     [[], [sp(em)], [sp(com)]]).
valencia(entrar,    [[], [sp(em)]]).
valencia(obedecer,  [[sp(a)]]).
valencia(telefonar, [[], [sp(para)], [sp(a)]]).
valencia(ligar,     [[], [sp(para)], [sn]]).
valencia(assistir,  [[sp(a)], [sn]]).
valencia(lembrar,   [[sn], [sp(de)]]).
valencia(esquecer,  [[sn], [sp(de)]]).
% Verbos de movimento: o lugar para onde ou de onde.
valencia(ir,        [[], [sp(a)], [sp(para)]]).
valencia(vir,       [[], [sp(de)], [sp(a)], [sp(para)]]).
valencia(chegar,    [[], [sp(a)], [sp(em)]]).
valencia(voltar,    [[], [sp(a)], [sp(para)], [sp(de)]]).
valencia(sair,      [[], [sp(de)]]).
valencia(partir,    [[], [sp(para)], [sp(de)]]).
% Com objeto direto e indireto (ou lugar).
valencia(Lema, [[sn], [sn, sp(a)], [sn, sp(para)]]) :-
    memberchk(Lema, [dar, entregar, mostrar, enviar, mandar, emprestar,
                     oferecer, dizer, pedir, devolver, trazer, levar,
                     apresentar, vender, explicar]).
valencia(Lema, [[], [sn], [sn, sp(a)], [sn, sp(para)]]) :-
    memberchk(Lema, [escrever, ensinar, responder, perguntar]).
valencia(contar,    [[sn], [sn, sp(a)], [sn, sp(para)], [sp(com)]]).
valencia(comprar,   [[], [sn], [sn, sp(para)]]).
valencia(pôr,       [[sn], [sn, sp(em)]]).
valencia(colocar,   [[sn], [sn, sp(em)]]).
valencia(guardar,   [[sn], [sn, sp(em)]]).
valencia(tirar,     [[sn], [sn, sp(de)]]).
valencia(receber,   [[sn], [sn, sp(de)]]).
% Com dois SPs.
valencia(falar,     [[], [sn], [sp(com)], [sp(de)], [sp(sobre)],
                     [sp(com), sp(sobre)]]).
valencia(conversar, [[], [sp(com)], [sp(sobre)], [sp(com), sp(sobre)]]).
